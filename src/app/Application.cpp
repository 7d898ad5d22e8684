#include "app/Application.h"

#include <QDir>
#include <QFileInfo>
#include <QQuickWindow>

#include <malloc.h>

#include "app/Version.h"

namespace lumarix {
namespace {

bool HasGraphicsCard() { return !QDir("/dev/dri").entryList({"renderD*"}, QDir::System | QDir::Readable).isEmpty(); }

/// With neither an address nor the usual socket, the bus library would try to launch a bus of its own, for Qt's
/// accessibility bridge, at every start. An address it cannot use makes it give up at once.
void LookForNoBusWhereThereIsNone() {
    if (qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS")) return;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo::exists(runtime + "/bus")) return;
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

/// Qt reads these before its application object exists.
int& Prepare(int& argc, Application::Display display) {
    if (display == Application::Display::None) qputenv("QT_QPA_PLATFORM", "offscreen");
    LookForNoBusWhereThereIsNone();
    // The game's own work is on the main thread; the few threads of Qt and the worker need no heap each of their own,
    // which would hold on to memory that another has freed.
    mallopt(M_ARENA_MAX, 2);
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
