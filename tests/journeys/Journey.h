#pragma once

#include <QTemporaryDir>

#include <gmock/gmock.h>

#include "core/flow/SavesController.h"
#include "driver/Player.h"
#include "shell/views/Popup.h"
#include "shell/views/ViewsManager.h"

namespace lumarix {

/// A rectangle in world space, from the bottom left.
struct WorldBox {
    double left, bottom, right, top;

    bool Overlaps(const WorldBox& other) const {
        return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
    }
    bool Holds(const WorldBox& other) const {
        return left <= other.left && other.right <= right && bottom <= other.bottom && other.top <= top;
    }
};
WorldBox BoxOf(const Node& node);
/// The items of that name that are drawn now, the views beneath included.
std::vector<Node*> FindShown(Node& root, std::string_view name);
/// Drawn now: it and everything around it are active and not wholly faded.
bool IsDrawn(const Node& node);

/// A whole game on a device of its own, played by taps on virtual time. An uncaught exception fails the test.
class Journey : public testing::Test {
protected:
    Journey();
    void TearDown() override { Quit(); }

    /// Somebody who has seen the tutorials and won the first levels of the English campaign.
    static PlayerSavesData RecordAfter(int levelsWon);
    static PlayerSavesData& Record() { return SavesController::playerSavesData; }

    /// Stores a record for the next launch.
    void Give(const PlayerSavesData& record) { options.record = record.ToJson(); }
    /// Overrides settings for the next launches, from JSON text.
    void Configure(std::string_view settings);

    /// Quits the running game, if any, and launches one at the same date. No frame has run yet.
    void Launch();
    /// Launches, and waits until the loading screen has gone and the first screen is at rest.
    void Start();
    void WaitUntilLoaded();
    /// Starts with that record, and leaves the level that opens by itself. Needs four levels won or more.
    void StartOnMap(const PlayerSavesData& record);
    void Quit();

    /// Throws when the view does not open, or close, in time.
    void WaitFor(std::string_view view);
    void WaitForClosed(std::string_view view);
    /// Finds that many right pairs in the open level.
    void Answer(int pairs);
    /// Waits for the advertisement that was asked for, watches it to its end and closes it.
    void WatchAd();

    /// The controls of the popups' close buttons that are drawn now, whether or not a finger would reach them.
    std::vector<std::string> ShownCloseButtons();

    /// Waits for the popup in front to open, and watches the card beneath it: it stays in sight for as long as it is
    /// open, or a while, and fades away only by its own close.
    void ExpectTheCardStaysUnder(std::string_view front, const Popup& beneath);

    /// The names of what left the game, of one kind, since the outbox was last read.
    std::vector<std::string> Sent(std::string_view kind);

    const QTemporaryDir folder;
    GameOptions options;
    std::optional<Player> player;
};

}  // namespace lumarix
