#include "app/Application.h"

#include <QDir>
#include <QQuickWindow>

#include "app/Version.h"

namespace lumarix {
namespace {

bool HasGraphicsCard() { return !QDir("/dev/dri").entryList({"renderD*"}, QDir::System | QDir::Readable).isEmpty(); }

/// Qt reads these before its application object exists.
int& Prepare(int& argc, Application::Display display) {
    if (display == Application::Display::None) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The game has one thread, and draws on it.
    qputenv("QSG_RENDER_LOOP", "basic");
    // Emulated OpenGL takes twice the time and memory of the software renderer.
    if (display == Application::Display::None || !HasGraphicsCard()) {
        qputenv("QT_XCB_GL_INTEGRATION", "none");
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }
    return argc;
}

}  // namespace

Application::Application(int& argc, char** argv, Display display) : QGuiApplication(Prepare(argc, display), argv) {
    setApplicationName("lumarix");
    setApplicationDisplayName("Lumarix");
    setApplicationVersion(kVersion);
}

}  // namespace lumarix
