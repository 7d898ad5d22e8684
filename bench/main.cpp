/*
 * Holds the game's speed and memory against goals. Without arguments the program runs the full
 * report, which launches this same program again with a measurement's name and a data folder, and
 * reads the figures that child prints. Frame measurements come before launches, because they leave
 * behind the players' data that the launches load.
 */
#include <QTemporaryDir>

#include <fmt/core.h>

#include "Figures.h"
#include "Measurements.h"
#include "app/Application.h"

namespace lumarix::bench {
namespace {

// An odd number, so that the median is a real sample: the fifth of nine once sorted.
constexpr int kLaunches = 9;

// Peak memory, processor time and filled caches belong to a process, so each measurement starts a
// fresh one.
Figures MeasureApart(const QStringList& arguments) { return Measure("lumarix-bench", arguments); }

/// A figure beside its goal, which it may reach but not pass.
void Row(std::string_view what, double figure, std::string_view unit, double goal) {
    fmt::print("{0:<58}{1:8.2f} {2:<6} goal {3:<6} {4}\n", what, figure, unit, goal,
               figure <= goal ? "PASS" : "MISSED");
    // Rows appear as they are ready, even through a pipe, since the whole report takes long.
    std::fflush(stdout);
}

/// A figure that only explains others.
void Note(std::string_view what, double figure, std::string_view unit) {
    fmt::print("{0:<58}{1:8.2f} {2}\n", what, figure, unit);
    std::fflush(stdout);
}

void ReportFrames(const Figures& usual, const Figures& large) {
    double usualSum = 0;
    double largeSum = 0;
    // The child names its figures by scene and percentile, such as "rings50" and "rings99". A
    // scene in kScenes that it did not time makes `at` throw.
    for (const std::string scene : kScenes) {
        Row("Frames, " + scene + ": median", usual.at(scene + "50"), "ms", 4);
        Row("Frames, " + scene + ": 99 %", usual.at(scene + "99"), "ms", 10);
        Row("Frames, " + scene + ": longest", usual.at(scene + "100"), "ms", 40);
        usualSum += usual.at(scene + "50");
        largeSum += large.at(scene + "50");
    }
    // Compares the sums over all scenes, so one scene may slow down if others make up for it: 10
    // ms against 11 ms gives 1.1 and passes.
    Row("Median frames with 5,000 levels", largeSum / usualSum, "times", 1.2);
}

// In turns, so that a machine whose speed drifts treats all three alike.
void ReportLaunches(const QString& usualData, const QString& largeData) {
    std::vector<double> bare, firstFrame, loaded, loadedLarge;
    for (int launch = 0; launch < kLaunches; ++launch) {
        bare.push_back(Measure("lumarix-bare-window", {}).at("firstFrame"));
        const Figures usual = MeasureApart({"launch", usualData});
        // The first frame is wall-clock time taken by the parent, from before the child starts;
        // "loaded" is processor time that the child counts itself.
        firstFrame.push_back(usual.at("firstFrame"));
        loaded.push_back(usual.at("loaded"));
        loadedLarge.push_back(MeasureApart({"launch", largeData}).at("loaded"));
    }
    const auto median = [](const std::vector<double>& samples) { return Percentile(samples, 50); };
    Note("Bare window: first frame", median(bare), "ms");
    Note("Game: first frame", median(firstFrame), "ms");
    Note("Game: processor time until loaded", median(loaded), "ms");
    Row("First frame, against the bare window's", median(firstFrame) / median(bare), "times", 2.5);
    Row("Processor time until loaded, against the bare window's", median(loaded) / median(bare), "times", 8);
    Row("Loading with 5,000 levels", median(loadedLarge) / median(loaded), "times", 2);
}

// A player's cards are read, written and enciphered whole at every save.
void ReportCards(const QString& folder) {
    const QString none = folder + "/none";
    const QString many = folder + "/many";
    // Both players are stored once by processes of their own, so the timed launches below only
    // load them.
    MeasureApart({"cards", none, "0"});
    MeasureApart({"cards", many, "10000"});
    std::vector<double> withNone, withMany;
    for (int launch = 0; launch < kLaunches; ++launch) {
        withNone.push_back(MeasureApart({"launch", none}).at("started"));
        withMany.push_back(MeasureApart({"launch", many}).at("started"));
    }
    Note("Processor time until started, with no cards", Percentile(withNone, 50), "ms");
    Note("Processor time until started, with 10,000 cards", Percentile(withMany, 50), "ms");
    Row("Starting with 10,000 cards", Percentile(withMany, 50) / Percentile(withNone, 50), "times", 2);
}

void ReportStarts(const QTemporaryDir& folder) {
    // Both folders must already hold the data that a "frames" run leaves.
    ReportLaunches(folder.filePath("usual"), folder.filePath("large"));
    ReportCards(folder.filePath("cards"));
}

/// Only the starts: the two players' data are made by their frames, which are not told.
void ReportStartsOnly() {
    const QTemporaryDir folder;
    MeasureApart({"frames", folder.filePath("usual"), "100"});
    MeasureApart({"frames", folder.filePath("large"), "5000"});
    ReportStarts(folder);
}

void ReportRest(std::string_view where, const Figures& rest) {
    Row(fmt::format("At rest {0}: processor", where), rest.at("restingPercent"), "%", 4);
    Note(fmt::format("At rest {0}: frames drawn", where), rest.at("restingFrames"), "a second");
}

void Report() {
    const QTemporaryDir folder;
    const QString usual = folder.filePath("usual");
    const QString large = folder.filePath("large");
    // Each call waits for its child to end, so the two never compete for the processor, whichever
    // comes first.
    ReportFrames(MeasureApart({"frames", usual, "100"}), MeasureApart({"frames", large, "5000"}));
    ReportStarts(folder);

    const Figures map = MeasureApart({"rest", folder.filePath("rest")});
    const Figures first = MeasureApart({"first", folder.filePath("first")});
    ReportRest("on the map", map);
    ReportRest("on a new player's first screen", first);
    // With a goal of 0, the larger of the two passes only if neither screen drew a frame.
    Row("Frames while minimised", std::max(map.at("minimisedFrames"), first.at("minimisedFrames")), "", 0);

    const Figures memory = MeasureApart({"memory", folder.filePath("memory")});
    Row("Peak memory over 125 levels", memory.at("peak"), "MB", 100);
    // A peak of 80 MB that later reaches 82 MB is a growth of 2.5 %.
    Row("Growth over 100 more levels", 100 * (memory.at("peakLater") / memory.at("peak") - 1), "%", 5);
}

}  // namespace
}  // namespace lumarix::bench

int main(int argc, char** argv) {
    using namespace lumarix::bench;
    try {
        // Must exist before the arguments are read, and before Measure asks Qt for the program's
        // folder.
        const lumarix::Application application(argc, argv, lumarix::Application::Display::Window);
        const QStringList arguments = QCoreApplication::arguments();
        // `value` gives an empty string when there is no such argument, which is what selects the
        // full report.
        const QString measurement = arguments.value(1);
        const std::filesystem::path data = arguments.value(2).toStdString();
        if (measurement.isEmpty()) Report();
        if (measurement == "starts") ReportStartsOnly();
        if (measurement == "frames") MeasureFrames(data, arguments.value(3).toInt());
        if (measurement == "launch") MeasureLaunch(data);
        if (measurement == "cards") StoreCards(data, arguments.value(3).toInt());
        if (measurement == "rest") MeasureRest(data);
        if (measurement == "first") MeasureFirstScreen(data);
        if (measurement == "memory") MeasureMemory(data);
        return 0;
    } catch (const std::exception& error) {
        // In a child, this text and the exit code 1 reach the parent, where Measure throws them on
        // as its own error.
        fmt::print(stderr, "lumarix-bench: {0}\n", error.what());
        return 1;
    }
}
