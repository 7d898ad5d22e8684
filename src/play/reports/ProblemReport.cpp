/*
 * Formats a problem report as a single line in which "$$$" opens a field and "###" separates its
 * name from its value. The player's description is stripped of both markers first.
 */
#include "play/reports/ProblemReport.h"

#include <fmt/core.h>

#include "engine/Strings.h"

namespace lumarix {
namespace {

/// Taking one marker out can join its neighbours into another, as in "$$###$".
std::string WithoutMarkers(std::string text) {
    while (Contains(text, "$$$") || Contains(text, "###")) text = Replace(Replace(text, "$$$", ""), "###", "");
    // Neither marker is left here. "$$###$" first becomes "$$$" and then, on the second pass, an
    // empty string. Each pass shortens the text, so the loop ends.
    return text;
}

}  // namespace

// None and any value outside the enum both give "none".
std::string ReportWord(ProblemType problem) {
    switch (problem) {
        case ProblemType::Orthography:
            return "orthography";
        case ProblemType::WrongAnswer:
            return "wrong_answer";
        case ProblemType::Formulation:
            return "formulation";
        case ProblemType::RepeatedQuestion:
            return "repeated_question";
        default:
            return "none";
    }
}

// The file name and country share one field, so "quiz" and "US" give "quiz_US". Only the
// description is stripped; the other fields go in unchanged.
std::string ReportSummary(const ProblemReport& report, const ReportOrigin& origin) {
    return fmt::format(
        "$$$userDescription###{0}$$$levelNumber###{1}$$$levelFilename###{2}_{3}$$$problemValue###{4}"
        "$$$platform###{5}$$$version###{6}$$$extraInfo###{7}",
        WithoutMarkers(report.description), report.levelNumber, report.levelFilename, origin.countryCode,
        ReportWord(report.problem), origin.platform, origin.version, origin.extraInfo);
}

}  // namespace lumarix
