/*
 * Drives a whole game for the journey tests: it launches and quits it, waits for views and plays
 * pairs and advertisements. The options outlive each player, so the device folder, the settings
 * and the date carry over from one launch to the next. Waits that fail throw with the list of open
 * views. The node helpers judge what is drawn from the scene tree alone, without asking whether it
 * can be tapped.
 */
#include "journeys/Journey.h"

#include "core/flow/GameManager.h"
#include "driver/Records.h"
#include "engine/Files.h"
#include "engine/Strings.h"
#include "engine/scene/Items.h"

namespace lumarix {
namespace {

constexpr double kSettleSeconds = 1.5;
constexpr double kAdSeconds = 5.2;

// Throws because a fatal assertion would only leave the helper it stands in, and the test would
// play on in the wrong state.
void Require(bool condition, std::string_view complaint, Player& player) {
    if (!condition) throw std::runtime_error(fmt::format("{0}; open: {1}", complaint, Join(player.OpenViews(), " ")));
}

}  // namespace

WorldBox BoxOf(const Node& node) {
    const Vec2 low = node.LowerLeft();
    const Vec2 high = node.UpperRight();
    // Starts inside out, so that the first corner replaces all four sides.
    WorldBox box{std::numeric_limits<double>::max(), std::numeric_limits<double>::max(),
                 std::numeric_limits<double>::lowest(), std::numeric_limits<double>::lowest()};
    // All four corners are needed: once a node is turned, its lower left and upper right need no
    // longer be the extremes.
    for (const Vec2 corner : {low, high, Vec2{low.x, high.y}, Vec2{high.x, low.y}}) {
        const Vec2 world = node.ToWorld(corner);
        box = {std::min(box.left, world.x), std::min(box.bottom, world.y), std::max(box.right, world.x),
               std::max(box.top, world.y)};
    }
    return box;
}

bool IsDrawn(const Node& node) {
    for (const Node* around = &node; around; around = around->Parent())
        if (!around->IsActive() || around->Alpha() <= 0 || around->Scale().x == 0) return false;
    return true;
}

std::vector<Node*> FindShown(Node& root, std::string_view name) {
    std::vector<Node*> found;
    // Nothing below an undrawn node can be drawn, so the whole branch is left out.
    if (!IsDrawn(root)) return found;
    if (root.objectName() == QString::fromUtf8(name.data(), qsizetype(name.size()))) found.push_back(&root);
    for (Node* child : root.Children()) std::ranges::move(FindShown(*child, name), std::back_inserter(found));
    return found;
}

Journey::Journey() { options.dataFolder = folder.filePath("device").toStdString(); }

PlayerSavesData Journey::RecordAfter(int levelsWon) { return lumarix::RecordAfter(levelsWon, kDefaultStart); }

void Journey::Configure(std::string_view settings) {
    options.settingsFile = folder.filePath("settings.json").toStdString();
    ASSERT_TRUE(WriteFile(options.settingsFile, settings));
}

void Journey::Launch() {
    // The old game has to end first, as Quit sets the date at which the next one starts.
    Quit();
    player.emplace(options);
    // A record and a launch address serve one launch only. A later launch then finds what the game
    // itself stored on the device.
    options.record.reset();
    options.launchUrl.clear();
}

void Journey::Start() {
    Launch();
    WaitUntilLoaded();
}

void Journey::WaitUntilLoaded() {
    Require(player->WaitUntil([] { return GameManager::Instance->isAllLoaded; }), "the game does not load", *player);
    WaitForClosed("LoadingView");
    player->Wait(kSettleSeconds);
}

void Journey::StartOnMap(const PlayerSavesData& record) {
    Give(record);
    Start();
    for (const std::string& control : player->Controls())
        if (control.ends_with("LevelLogicView.OnBackButtonClicked")) player->Tap(control);
    WaitForClosed("GameView");
    player->Wait(kSettleSeconds);
}

void Journey::Quit() {
    if (!player) return;
    // Other logged errors are left to the tests. The check must come before the player, which
    // holds them, is destroyed.
    EXPECT_THAT(player->Errors(), testing::Each(testing::Not(testing::StartsWith(std::string(Log::kUncaughtPrefix)))));
    options.virtualStart = Clock::Now();
    player.reset();
}

void Journey::WaitFor(std::string_view view) {
    Require(player->WaitUntil([&] { return player->Sees(view); }), fmt::format("{0} does not open", view), *player);
}

void Journey::WaitForClosed(std::string_view view) {
    Require(player->WaitUntil([&] { return !player->Sees(view); }), fmt::format("{0} does not close", view), *player);
}

void Journey::Answer(int pairs) {
    for (int pair = 0; pair < pairs; ++pair) player->Pair(true);
}

void Journey::WatchAd() {
    WaitFor("AdScreen");
    player->Wait(kAdSeconds);
    player->Tap("AdScreen.Close");
}

std::vector<std::string> Journey::ShownCloseButtons() {
    std::vector<std::string> names;
    for (const Node* shown : FindShown(player->game.stage.Canvas(), "closeButton"))
        names.push_back(qobject_cast<const Button*>(shown)->ControlName());
    return names;
}

void Journey::ExpectTheCardStaysUnder(std::string_view front, const Popup& beneath) {
    WaitFor(front);
    ASSERT_TRUE(beneath.IsActive()) << "nothing is open beneath " << front;
    // Looks at each step, so that a card that flickers or fades for a single frame is caught too.
    for (double seen = 0; seen < kSettleSeconds && beneath.IsActive(); seen += kFixedStep) {
        ASSERT_TRUE(IsDrawn(beneath.frame)) << seen << " s after " << front << " opened";
        ASSERT_EQ(beneath.frame.Alpha(), 1) << seen << " s after " << front << " opened";
        player->Wait(kFixedStep);
    }
}

std::vector<std::string> Journey::Sent(std::string_view kind) {
    std::vector<std::string> names;
    // Taking the outbox empties it, so entries of other kinds are lost to later calls as well.
    for (const OutboxEntry& entry : player->TakeOutbox())
        if (entry.kind == kind) names.push_back(entry.name);
    return names;
}

}  // namespace lumarix
