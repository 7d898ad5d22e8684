/*
 * Turns the command line into options and then either plays the game or hands the link to one
 * already running. Main does what needs no display first, creates the application object, and
 * leaves the choice between the two roles to Play. Errors travel up as exceptions to main, which
 * prints one line and returns 1.
 */
#include <QCommandLineParser>
#include <QScreen>
#include <QStandardPaths>

#include "app/Application.h"
#include "app/FrameLoop.h"
#include "app/Game.h"
#include "app/SingleInstance.h"
#include "app/Version.h"

namespace lumarix {
namespace {

constexpr const char* kUsage = R"(Usage: lumarix [options] [link]
A trivia game: match nine pairs on two turning rings.

  --data DIR       keep the player's data in DIR
  --settings FILE  override the built-in settings, key by key, from a JSON file
  --help           show this text
  --version        show the version
  link             a reward link, such as lumarix://s_CODE
)";

QSize ComfortableWindowSize() {
    constexpr double kShareOfScreen = 0.9;
    // The height alone decides: 1000 available pixels give a window of 450 by 900.
    const int width = qRound(QGuiApplication::primaryScreen()->availableSize().height() * kShareOfScreen / 2);
    return {width, 2 * width};
}

int Play(GameOptions options) {
    // Declared before the game and so destroyed after it: the lock is still held while the game's
    // destructor saves into the folder.
    SingleInstance instance(options.dataFolder);
    if (!instance.IsFirst()) {
        if (!instance.HandOver(options.launchUrl)) throw std::runtime_error("Lumarix is running but does not answer");
        return 0;
    }

    options.windowSize = ComfortableWindowSize();
    Game game(std::move(options));
    // The callback refers to the game, so listening starts only once that exists. A launch that
    // comes earlier keeps trying in HandOver.
    instance.Listen([&game](const std::string& link) {
        game.stage.setWindowStates(game.stage.windowStates().setFlag(Qt::WindowMinimized, false));
        game.stage.requestActivate();
        if (!link.empty()) game.OpenLink(link);
    });
    // Its constructor plays the first step, so the loading screen is ready when the window is
    // shown below.
    const FrameLoop loop(game);
    game.stage.setMinimumSize({180, 360});
    game.stage.show();
    return QGuiApplication::exec();
}

int Main(int argc, char** argv) {
    // Read before Qt looks for a display, so that --help works without one.
    QCommandLineParser parser;
    parser.addOptions({{"data", "", "DIR"}, {"settings", "", "FILE"}, {QStringList{"h", "help"}, ""}, {"version", ""}});
    // parse() reports an error by its result, whereas process() would print and exit by itself,
    // past the handler in main.
    if (!parser.parse(QStringList(argv, argv + argc))) throw std::runtime_error(parser.errorText().toStdString());
    if (parser.isSet("help") || parser.isSet("version")) {
        fmt::print("{0}", parser.isSet("help") ? kUsage : fmt::format("Lumarix {0}\n", kVersion));
        return 0;
    }

    GameOptions options;
    const QString usualFolder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/lumarix";
    options.dataFolder = (parser.isSet("data") ? parser.value("data") : usualFolder).toStdString();
    options.settingsFile = parser.value("settings").toStdString();
    // value(0) gives an empty string when there is no link.
    options.launchUrl = parser.positionalArguments().value(0).toStdString();
    static_cast<void>(Settings(options.settingsFile));  // a bad one is named before anything else can fail

    // Qt aborts the process when it finds no display; this gives an ordinary error instead. A
    // platform chosen by hand, such as offscreen, is let through.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        throw std::runtime_error("There is no display to open a window on");
    const Application application(argc, argv, Application::Display::Window);
    return Play(std::move(options));
}

}  // namespace
}  // namespace lumarix

int main(int argc, char** argv) {
    try {
        return lumarix::Main(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "lumarix: {0}\n", error.what());
        return 1;
    }
}
