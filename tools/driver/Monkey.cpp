/*
 * Drives the player with random deeds and checks after each step that nothing is broken. Play
 * draws one habit per step by weight, then looks at new errors and the amounts in the record. At
 * intervals and after the last step it also reads the stored record back and taps its way to a
 * known screen. A broken rule ends in Fail, which throws with the step, the open views, the
 * controls in reach and the latest deeds. All deeds share one random generator, so an added or
 * removed draw changes everything that follows.
 */
#include "driver/Monkey.h"

#include <algorithm>

#include "core/flow/SavesController.h"
#include "core/model/SaveSystem.h"
#include "core/model/ShortCodeEncoder.h"
#include "driver/Player.h"
#include "engine/Strings.h"

namespace lumarix {
namespace {

using namespace std::chrono_literals;

constexpr int kStepsBetweenAudits = 100;
// With half a second after each tap, this allows at least five minutes of game time.
constexpr int kTriesToFindTheWayBack = 600;
constexpr size_t kDeedsRemembered = 25;

bool IsAnswerButton(const std::string& control) { return control.ends_with(".OnAnswerButtonClicked"); }

}  // namespace

// Takes a single number from the game's generator as the seed of its own.
Monkey::Monkey(Player& player) : player(player), chance(Random::Range(0, 1 << 30)) {}

void Monkey::Play(int steps) {
    // The counter is a member so that Fail can name the step.
    for (step = 1; step <= steps; ++step) {
        Step();
        CheckInvariants();
        // The costlier checks run on every hundredth step and on the last: 250 steps have them
        // after 100, 200 and 250.
        if (step % kStepsBetweenAudits != 0 && step != steps) continue;
        CheckStoredRecord();
        FindTheWayBack();
    }
}

void Monkey::Step() {
    // The shares are per mille and add up to 1000, so each draw lands on a habit. A change to one
    // share has to be made up for in another.
    static constexpr std::pair<int, void (Monkey::*)()> kHabits[] = {
        {480, &Monkey::TapAnything},  {60, &Monkey::TapAnywhere}, {50, &Monkey::DragAnywhere},  {200, &Monkey::Answer},
        {10, &Monkey::Type},          {150, &Monkey::Idle},       {20, &Monkey::SwitchNetwork}, {9, &Monkey::JumpClock},
        {9, &Monkey::PauseAndResume}, {8, &Monkey::OpenLink},     {4, &Monkey::Relaunch},
    };
    int perMille = Below(1000);
    for (const auto& [share, habit] : kHabits) {
        // Takes off shares until the draw turns negative. A draw of 500 leaves 20 after the first
        // share and falls below zero at the second, so it taps anywhere.
        if ((perMille -= share) >= 0) continue;
        (this->*habit)();
        break;
    }
    // Often no time at all, as in a double tap, and otherwise into the middle of whatever began.
    constexpr double kPauses[] = {0, kFixedStep, 0.1, 0.3, 0.5, 0.6};
    player.Wait(kPauses[Below(std::size(kPauses))]);
}

void Monkey::TapAnything() {
    const std::vector<std::string> controls = player.Controls();
    if (controls.empty()) return player.Wait(0.3);
    const std::string& control = controls[Below(controls.size())];
    // Noted before the tap, so that a deed that throws is already in the list.
    Note(control);
    player.Tap(control);
}

void Monkey::TapAnywhere() {
    Note("tap anywhere");
    player.Press(Anywhere());
    // One press in four is held for a while.
    if (Below(4) == 0) player.Wait(0.7);
    player.Release();
}

void Monkey::DragAnywhere() {
    Note("drag");
    const Vec2 from = Anywhere();
    // Between 0.1 and 0.5 seconds.
    player.Drag(from, Anywhere(), 0.1 * (1 + Below(5)));
}

void Monkey::Answer() {
    // Runs of right answers get it through levels; the wrong ones find what lies behind a loss.
    const bool isRight = Below(5) != 0;
    // Up to six pairs, all right or all wrong. The controls are read again before each, since the
    // last pair may have ended the level.
    for (int pairs = 1 + Below(6); pairs > 0 && std::ranges::any_of(player.Controls(), IsAnswerButton); --pairs) {
        Note(isRight ? "pair right" : "pair wrong");
        try {
            player.Pair(isRight);
        } catch (const std::runtime_error&) {
            return;  // no such pair is left, or a popup came between
        }
    }
}

void Monkey::Type() {
    // A digit, text full of signs, markup with placeholders, and letters outside ASCII.
    constexpr const char* kTexts[] = {"7", "$$###$", "<b>{0}</b> %s", "日本語 Ελληνικά"};
    try {
        player.Type(kTexts[Below(std::size(kTexts))]);
    } catch (const std::runtime_error&) {
        return;  // no field has the focus
    }
}

void Monkey::Idle() { player.Wait(Below(8) == 0 ? 6 : 1); }

void Monkey::SwitchNetwork() {
    const bool isOn = Below(3) != 0;
    Note(isOn ? "net on" : "net off");
    player.SetNetwork(isOn);
}

void Monkey::JumpClock() {
    // Some jumps go backwards, as when the owner of a device sets its clock back.
    constexpr std::chrono::minutes kJumps[] = {11min, 2h, 9h, 25h, 49h, 15 * 24h, -1h, -30h};
    const std::chrono::minutes jump = kJumps[Below(std::size(kJumps))];
    Note(fmt::format("jump {0} min", jump.count()));
    player.Jump(jump);
}

void Monkey::PauseAndResume() {
    Note("pause");
    player.game.SetPaused(true);
    // Half of the pauses are also a leap in time, so the game resumes at another hour or on
    // another day.
    if (Below(2) == 0) JumpClock();
    player.game.SetPaused(false);
}

void Monkey::OpenLink() {
    // Drops the dashes from the date, so 4 January 2027 becomes the number 20270104.
    const int today = ParseNumber<int>(Replace(ToText(Clock::LocalNow()).substr(0, 10), "-", "")).value();
    const ShortCodeEncoder encoder(std::stoull(Settings::Text("deepLinks.xorKey"), nullptr, 16));
    // One link in four carries a code that was never encoded. The others hold one of four letters,
    // a number below 20 and today's date.
    const std::string code = Below(4) == 0 ? "?!" : encoder.Encode({"ctex"[Below(4)], Below(20), today});
    Note("link " + code);
    player.game.OpenLink("lumarix://s_" + code);
}

void Monkey::Relaunch() {
    Note("relaunch");
    // Read before the new launch, so that an unreadable record is found in the run that left it
    // behind.
    CheckStoredRecord();
    player.Relaunch();
}

void Monkey::CheckInvariants() {
    // The count of errors seen is kept between calls, so each is looked at once. Only uncaught
    // exceptions fail the run; other logged errors are passed over.
    for (const std::vector<std::string>& errors = player.Errors(); errorsSeen < errors.size(); ++errorsSeen)
        if (errors[errorsSeen].starts_with(Log::kUncaughtPrefix)) Fail(errors[errorsSeen]);

    const PlayerSavesData& record = SavesController::playerSavesData;
    if (std::min({record.Coins, record.Hints, record.PremiumHints, record.Energy, record.ExtraHearts}) < 0)
        Fail("an amount is negative");
    for (const auto& [name, card] : record.Cards)
        if (card.Hearts < 0) Fail(name + " has negative lives");
}

void Monkey::CheckStoredRecord() const {
    if (!SaveSystem::LoadPlayer()) Fail("the stored record cannot be read");
}

// Either a level with answer buttons or the main screen with its first tab in reach.
bool Monkey::IsOnSolidGround() {
    return std::ranges::any_of(player.Controls(), [](const std::string& control) {
        return IsAnswerButton(control) || control == "MainView.OnTab1Clicked";
    });
}

void Monkey::FindTheWayBack() {
    // Being offline must not pass for a dead end. The network stays on afterwards until a later
    // step switches it off.
    player.SetNetwork(true);
    for (int tries = 0; tries < kTriesToFindTheWayBack; ++tries) {
        if (IsOnSolidGround()) return;
        // The tutorial has no buttons, but waits for a ring to be turned.
        if (player.Controls().empty())
            TapAnywhere();
        else
            TapAnything();
        player.Wait(0.5);
        // The taps on the way back can break something too, and are held to the same rules.
        CheckInvariants();
    }
    Fail("no tap leads back to the main screen or into a level");
}

void Monkey::Note(std::string deed) {
    lastDeeds.push_back(std::move(deed));
    // Drops the oldest deed, so a long run ends in a short report.
    if (lastDeeds.size() > kDeedsRemembered) lastDeeds.pop_front();
}

void Monkey::Fail(const std::string& invariant) const {
    throw std::runtime_error(fmt::format("step {0}: {1}; open: {2}; in reach: {3}; after: {4}", step, invariant,
                                         Join(player.OpenViews(), " "), Join(player.Controls(), " "),
                                         Join({lastDeeds.begin(), lastDeeds.end()}, ", ")));
}

}  // namespace lumarix
