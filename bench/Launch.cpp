#include <QCoreApplication>

#include "Figures.h"
#include "Measurements.h"
#include "app/FrameLoop.h"
#include "app/Game.h"
#include "core/flow/GameManager.h"

namespace lumarix::bench {

void MeasureLaunch(const std::filesystem::path& data) {
    Game game({.dataFolder = data});
    QObject::connect(
        &game.stage, &QQuickWindow::frameSwapped, &game.stage, [] { Tell("firstFrame", 0); }, Qt::SingleShotConnection);
    const FrameLoop loop(game);
    game.stage.show();
    while (!GameManager::Instance->isAllLoaded) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    Tell("loaded", ProcessorMilliseconds());
}

}  // namespace lumarix::bench
