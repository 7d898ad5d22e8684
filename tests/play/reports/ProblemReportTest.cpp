/*
 * Checks the text of a problem report, in which "$$$" opens a field and "###" parts its name from
 * its value, so neither may be left in what the player typed.
 */
#include <gmock/gmock.h>

#include "play/reports/ProblemReport.h"

namespace lumarix {
namespace {

TEST(ProblemReport, TheSummaryNamesTheLevelTheReasonAndTheSender) {
    EXPECT_EQ(
        ReportSummary({5, "Task_12_EN", ProblemType::WrongAnswer, "Not Oslo"}, {"GB", "Linux", "1.2", "c2VjcmV0"}),
        "$$$userDescription###Not Oslo$$$levelNumber###5$$$levelFilename###Task_12_EN_GB"
        "$$$problemValue###wrong_answer$$$platform###Linux$$$version###1.2$$$extraInfo###c2VjcmV0");
}

TEST(ProblemReport, NoMarkerSurvivesInTheDescription) {
    const std::pair<std::string, std::string> cases[] = {
        {"a$$$version###9", "aversion9"},
        {"a$$###$b", "ab"},
        {"a#$$###$##b", "ab"},
        {"costs $$5, see ##2 {0}", "costs $$5, see ##2 {0}"},
    };
    for (const auto& [typed, sent] : cases)
        EXPECT_THAT(ReportSummary({1, "", ProblemType::Orthography, typed}, {}),
                    testing::StartsWith("$$$userDescription###" + sent + "$$$levelNumber"));
}

}  // namespace
}  // namespace lumarix
