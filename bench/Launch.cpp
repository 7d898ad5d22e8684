/*
 * Starts the real game on a data folder and tells its milestones up to the end of loading, or
 * fills such a folder with a player who holds many won cards.
 */
#include <QCoreApplication>

#include "Figures.h"
#include "Measurements.h"
#include "app/FrameLoop.h"
#include "app/Game.h"
#include "core/flow/GameManager.h"
#include "driver/Records.h"
#include "engine/Strings.h"
#include "engine/Worker.h"
#include "shell/loading/LoadingView.h"
#include "shell/views/ViewsManager.h"

namespace lumarix::bench {

void MeasureLaunch(const std::filesystem::path& data) {
    Game game({.dataFolder = data});
    // Connected before the window shows, so the first frame cannot be missed.
    QObject::connect(
        &game.stage, &QQuickWindow::frameSwapped, &game.stage, [] { Tell("firstFrame", 0); }, Qt::SingleShotConnection);
    const FrameLoop loop(game);
    game.stage.show();
    while (!GameManager::Instance->isAllLoaded) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    Tell("loaded", ProcessorMilliseconds());
    // The start's saves are written as it ends, as the loading screen goes.
    while (Views().loadingView->IsActive()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // The clock counts all threads of the process, so the worker's remaining work belongs in
    // "started".
    Worker::Instance->WaitUntilIdle();
    Tell("started", ProcessorMilliseconds());
}

void StoreCards(const std::filesystem::path& data, int cards) {
    PlayerSavesData record = RecordAfter(0, std::chrono::floor<Duration>(std::chrono::system_clock::now()));
    for (int card = 0; card < cards; ++card) {
        // Numbers from 100,000 up give each card a distinct name, from Task_100000_EN on.
        CardModelData won(fmt::format("Task_{0}_EN", 100'000 + card));
        won.IsRoundComplete.assign(kRoundsPerLevel, 1);
        record.Cards[won.Name] = won;
    }
    // Building the game with this record is the whole step; no window is shown.
    const Game game({.dataFolder = data, .record = record.ToJson()});
}

}  // namespace lumarix::bench
