#include <QTemporaryDir>

#include <fmt/core.h>

#include "Figures.h"
#include "Measurements.h"
#include "app/Application.h"

namespace lumarix::bench {
namespace {

constexpr int kLaunches = 9;

Figures MeasureApart(const QStringList& arguments) { return Measure("lumarix-bench", arguments); }

void Row(std::string_view what, double figure, std::string_view unit, double limit) {
    fmt::print("{0:<46}{1:8.2f} {2:<6} at most {3:<5} {4}\n", what, figure, unit, limit,
               figure <= limit ? "ok" : "MISSED");
    std::fflush(stdout);
}

void ReportFrames(const Figures& usual, const Figures& large) {
    double usualSum = 0;
    double largeSum = 0;
    for (const std::string scene : kScenes) {
        Row("Frames, " + scene + ": median", usual.at(scene + "50"), "ms", 4);
        Row("Frames, " + scene + ": 99 %", usual.at(scene + "99"), "ms", 12);
        Row("Frames, " + scene + ": longest", usual.at(scene + "100"), "ms", 50);
        usualSum += usual.at(scene + "50");
        largeSum += large.at(scene + "50");
    }
    Row("Median frames with 5,000 levels", largeSum / usualSum, "times", 1.2);
}

// In turns, so that a machine whose speed drifts treats all three alike.
void ReportLaunches(const QString& usualData, const QString& largeData) {
    std::vector<double> bare, firstFrame, loaded, loadedLarge;
    for (int launch = 0; launch < kLaunches; ++launch) {
        bare.push_back(Measure("lumarix-bare-window", {}).at("firstFrame"));
        const Figures usual = MeasureApart({"launch", usualData});
        firstFrame.push_back(usual.at("firstFrame"));
        loaded.push_back(usual.at("loaded"));
        loadedLarge.push_back(MeasureApart({"launch", largeData}).at("loaded"));
    }
    const auto median = [](const std::vector<double>& samples) { return Percentile(samples, 50); };
    fmt::print("Bare window {0:.0f} ms; first frame {1:.0f} ms; processor time until loaded {2:.0f} ms\n", median(bare),
               median(firstFrame), median(loaded));
    Row("First frame, against the bare window", median(firstFrame) / median(bare), "times", 2.5);
    Row("Loading, against the bare window", median(loaded) / median(bare), "times", 8);
    Row("Loading with 5,000 levels", median(loadedLarge) / median(loaded), "times", 2);
}

// A player's cards are read, written and enciphered whole at every save.
void ReportCards(const QString& folder) {
    const QString none = folder + "/none";
    const QString many = folder + "/many";
    MeasureApart({"cards", none, "0"});
    MeasureApart({"cards", many, "10000"});
    std::vector<double> withNone, withMany;
    for (int launch = 0; launch < kLaunches; ++launch) {
        withNone.push_back(MeasureApart({"launch", none}).at("started"));
        withMany.push_back(MeasureApart({"launch", many}).at("started"));
    }
    fmt::print("Processor time until started, with no cards {0:.0f} ms, with 10,000 {1:.0f} ms\n",
               Percentile(withNone, 50), Percentile(withMany, 50));
    Row("Starting with 10,000 cards", Percentile(withMany, 50) / Percentile(withNone, 50), "times", 2);
}

void ReportStarts(const QTemporaryDir& folder) {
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

void Report() {
    const QTemporaryDir folder;
    const QString usual = folder.filePath("usual");
    const QString large = folder.filePath("large");
    ReportFrames(MeasureApart({"frames", usual, "100"}), MeasureApart({"frames", large, "5000"}));
    ReportStarts(folder);

    const Figures rest = MeasureApart({"rest", folder.filePath("rest")});
    Row("Resting on the map", rest.at("restingPercent"), "%", 5);
    Row("Frames while minimised", rest.at("minimisedFrames"), "", 0);

    const Figures memory = MeasureApart({"memory", folder.filePath("memory")});
    Row("Peak memory", memory.at("peak"), "MB", 110);
    Row("Growth over 100 more levels", 100 * (memory.at("peakLater") / memory.at("peak") - 1), "%", 5);
}

}  // namespace
}  // namespace lumarix::bench

int main(int argc, char** argv) {
    using namespace lumarix::bench;
    try {
        const lumarix::Application application(argc, argv, lumarix::Application::Display::Window);
        const QStringList arguments = QCoreApplication::arguments();
        const QString measurement = arguments.value(1);
        const std::filesystem::path data = arguments.value(2).toStdString();
        if (measurement.isEmpty()) Report();
        if (measurement == "starts") ReportStartsOnly();
        if (measurement == "frames") MeasureFrames(data, arguments.value(3).toInt());
        if (measurement == "launch") MeasureLaunch(data);
        if (measurement == "cards") StoreCards(data, arguments.value(3).toInt());
        if (measurement == "rest") MeasureRest(data);
        if (measurement == "memory") MeasureMemory(data);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "lumarix-bench: {0}\n", error.what());
        return 1;
    }
}
