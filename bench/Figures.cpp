/*
 * Runs a measuring program as a child process and gathers the lines it prints into a map of
 * figures, and gives the child the means to take and print them.
 */
#include "Figures.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <algorithm>
#include <ctime>
#include <iostream>

#include <sys/resource.h>

namespace lumarix::bench {

// The flush matters: Measure times "firstFrame" by when the line arrives.
void Tell(const std::string& name, double figure) { std::cout << name << ' ' << figure << std::endl; }

Figures Measure(const QString& program, const QStringList& arguments) {
    QProcess process;
    QElapsedTimer sinceLaunch;
    sinceLaunch.start();
    process.start(QCoreApplication::applicationDirPath() + '/' + program, arguments);

    Figures figures;
    // Lines already buffered are taken before waiting again, and the wait fails once the child has
    // ended.
    while (process.canReadLine() || process.waitForReadyRead(-1)) {
        if (!process.canReadLine()) continue;
        const QByteArrayList words = process.readLine().trimmed().split(' ');
        const bool isFirstFrame = words[0] == "firstFrame";
        figures[words[0].toStdString()] =
            isFirstFrame ? double(sinceLaunch.nsecsElapsed()) / 1e6 : words.value(1).toDouble();
    }
    process.waitForFinished(-1);
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw std::runtime_error(program.toStdString() + " failed: " + process.readAllStandardError().toStdString());
    return figures;
}

double Percentile(std::vector<double> samples, double percent) {
    std::ranges::sort(samples);
    // Nearest rank: of 9 samples, 50 percent gives index 4.
    return samples.at(std::lround(double(samples.size() - 1) * percent / 100));
}

double ProcessorMilliseconds() { return 1000.0 * double(std::clock()) / CLOCKS_PER_SEC; }

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux counts in kilobytes, and this peak never falls.
    return double(usage.ru_maxrss) / 1024;
}

}  // namespace lumarix::bench
