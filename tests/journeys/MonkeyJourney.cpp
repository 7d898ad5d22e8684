/*
 * Lets a seeded Monkey play the game from four different starting states and fails when it throws.
 * The suite crosses the four origins with two seeds, which makes eight runs. Each run puts its
 * seed into the options, brings the game to its origin and then plays the set number of steps. Two
 * environment variables can replace the seed and the number of steps without a rebuild.
 */
#include "driver/Monkey.h"
#include "engine/Strings.h"
#include "journeys/Journey.h"

namespace lumarix {
namespace {

using namespace testing;

enum class Origin { Fresh, MidCampaign, InEvent, SignedIn };

constexpr int kChristmas = 2;
/// Enough to cross a few levels, restarts and popups in every run; a longer sweep sets LUMARIX_MONKEY_STEPS.
constexpr int kSteps = 400;

int Steps() {
    // A variable that does not parse as a number falls back to kSteps instead of failing the run.
    const std::optional<int> steps = ParseNumber<int>(qEnvironmentVariable("LUMARIX_MONKEY_STEPS").toStdString());
    return steps.value_or(kSteps);
}

/// LUMARIX_MONKEY_SEED replaces the seeds of the table, so that a sweep can try many.
uint64_t SeedOr(uint64_t seed) {
    return ParseNumber<uint64_t>(qEnvironmentVariable("LUMARIX_MONKEY_SEED").toStdString()).value_or(seed);
}

class Monkeys : public Journey, public WithParamInterface<std::tuple<Origin, uint64_t>> {
protected:
    void StartAs(Origin origin) {
        switch (origin) {
            case Origin::Fresh:
                break;
            case Origin::MidCampaign:
                Give(RecordAfter(20));
                break;
            case Origin::InEvent: {
                // The active id, the title key and the state of the event have to agree, or the
                // record would not describe a running event. Its first 12 levels are marked as
                // complete, so play goes on from inside it.
                PlayerSavesData record = RecordAfter(45);
                record.CalendarEventActiveId = kChristmas;
                record.CalendarEventActiveLocalizationKey = "ChristmasTitle_CalendarEvent";
                record.CalendarEventsCompletedState[kChristmas] = kCalendarEventStarted;
                std::fill_n(record.CalendarEventLevelIsComplete.begin(), 12, 1);
                Give(record);
                break;
            }
            case Origin::SignedIn:
                // Signing in goes through the screens, so this origin needs a running game first.
                StartOnMap(RecordAfter(8));
                for (const char* control : {"MainView.OnProfileButtonClicked", "ProfileView.OnConnectButtonClicked",
                                            "ConnectView.OnLoginWithGoogleButtonClicked", "AccountPicker.Choose:0"})
                    player->TapWhenReady(control);
                WaitFor("SuccessView");
                // The game is already running here, so the common start below is skipped.
                return;
        }
        Start();
    }
};

TEST_P(Monkeys, KeepEveryInvariantWhateverThePlayerAndTheDeviceDo) {
    const auto [origin, seed] = GetParam();
    // Set before the start, so that the game is launched with the seed in its options.
    options.seed = SeedOr(seed);
    StartAs(origin);
    try {
        Monkey(*player).Play(Steps());
    } catch (const std::exception& broken) {
        // Caught here so that the failure names the seed that was played, which is what a repeat
        // of the run needs.
        ADD_FAILURE() << "seed " << *options.seed << ", " << broken.what();
    }
}

// The name carries the seed of the table, even when the environment variable replaces it. The
// failure message has the one in use.
std::string NameOf(const TestParamInfo<Monkeys::ParamType>& info) {
    // Indexed by the value of Origin, so the names must keep the order of the enum.
    constexpr const char* kOrigins[] = {"Fresh", "MidCampaign", "InEvent", "SignedIn"};
    return fmt::format("{0}Seed{1}", kOrigins[int(std::get<0>(info.param))], std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(Origins, Monkeys,
                         Combine(Values(Origin::Fresh, Origin::MidCampaign, Origin::InEvent, Origin::SignedIn),
                                 Values(uint64_t{3}, uint64_t{11})),
                         NameOf);

}  // namespace
}  // namespace lumarix
