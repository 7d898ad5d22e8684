/*
 * Plays a game from the command line. The options are read and checked first, then one Player is
 * built from them, and each line of standard input is executed against it, with the reply on
 * standard output. A standard exception, whether from a bad option or a failing command, ends the
 * run with a message on standard error and exit code 1.
 */
#include <QCommandLineParser>
#include <QDateTime>
#include <iostream>

#include "app/Application.h"
#include "driver/Commands.h"
#include "driver/Player.h"
#include "engine/Files.h"

namespace lumarix {
namespace {

void Require(bool condition, const char* complaint) {
    if (!condition) throw std::runtime_error(complaint);
}

GameOptions ReadOptions(const QCoreApplication& application) {
    QCommandLineParser parser;
    parser.setApplicationDescription("Plays Lumarix without a window, one command a line, on virtual time.");
    parser.addHelpOption();
    parser.addOptions({{"data", "The device's data folder.", "DIR"},
                       {"cloud", "The local cloud's folder.", "DIR"},
                       {"settings", "Settings to override.", "FILE"},
                       {"record", "JSON to store as the player record before the start.", "FILE"},
                       {"culture", "The device's culture.", "NAME", "en-US"},
                       {"now", "The date and time at the start.", "TIME", "2026-12-26T12:00:00Z"},
                       {"seed", "The seed of all chance.", "N", "1"},
                       {"size", "The window's size in pixels.", "WxH", "480x960"}});
    parser.addPositionalArgument("link", "A link to launch the game with.", "[link]");
    // Prints the help or reports an unknown option, and in both cases exits the process here.
    parser.process(application);

    const QDateTime now = QDateTime::fromString(parser.value("now"), Qt::ISODate);
    // "480x960" gives 480 and 960; a missing or non-numeric part becomes 0, which the isEmpty()
    // check below refuses.
    const QStringList size = parser.value("size").split(u'x');
    GameOptions options{.dataFolder = parser.value("data").toStdString(),
                        .cloudFolder = parser.value("cloud").toStdString(),
                        .settingsFile = parser.value("settings").toStdString(),
                        .culture = parser.value("culture").toStdString(),
                        .launchUrl = parser.positionalArguments().value(0).toStdString(),
                        .windowSize = {size.value(0).toInt(), size.value(1).toInt()},
                        .virtualStart = Instant(std::chrono::milliseconds(now.toMSecsSinceEpoch())),
                        .seed = parser.value("seed").toULongLong()};
    if (parser.isSet("record")) options.record = ReadFile(parser.value("record").toStdString());

    Require(parser.isSet("data"), "--data is needed");
    Require(now.isValid(), "--now is no date");
    Require(!options.windowSize.isEmpty(), "--size is no size");
    Require(options.record || !parser.isSet("record"), "--record cannot be read");
    return options;
}

}  // namespace
}  // namespace lumarix

int main(int argc, char** argv) {
    using namespace lumarix;
    try {
        // Declared before the player, so that it is destroyed after it.
        const Application application(argc, argv, Application::Display::None);
        Player player(ReadOptions(application));
        // The flush after each reply lets a program at the other end of a pipe read it before
        // sending the next command.
        for (std::string line; std::getline(std::cin, line);) std::cout << Execute(player, line) << std::endl;
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "lumarix-drive: " << error.what() << '\n';
        return 1;
    }
}
