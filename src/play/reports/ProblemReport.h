#pragma once

#include <string>

namespace lumarix {

enum class ProblemType { None, Orthography, WrongAnswer, Formulation, RepeatedQuestion };

/// What a player tells us about a faulty question.
struct ProblemReport {
    int levelNumber = 0;
    std::string levelFilename;
    ProblemType problem = ProblemType::None;
    std::string description;
};

/// Who sends a report.
struct ReportOrigin {
    std::string countryCode;
    std::string platform;
    std::string version;
    std::string extraInfo;
};

std::string ReportWord(ProblemType problem);

/// The report as one line of marked fields, none of which the player's own words can forge.
std::string ReportSummary(const ProblemReport& report, const ReportOrigin& origin);

}  // namespace lumarix
