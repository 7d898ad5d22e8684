#pragma once

#include <QStringList>
#include <map>
#include <string>
#include <vector>

/// Each measurement runs in a process of its own, and tells its figures in lines of a name and a number.
namespace lumarix::bench {

using Figures = std::map<std::string, double>;

void Tell(const std::string& name, double figure);
/// Runs a program from the folder of this one. Its "firstFrame" becomes the milliseconds until that line came.
Figures Measure(const QString& program, const QStringList& arguments);

double Percentile(std::vector<double> samples, double percent);
double ProcessorMilliseconds();
double PeakMegabytes();

}  // namespace lumarix::bench
