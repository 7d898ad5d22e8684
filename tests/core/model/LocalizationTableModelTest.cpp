/*
 * Checks how texts are looked up in a table parsed from JSON, and what is logged when one is
 * missing. Translate tries the language asked for and then English: the first gap is logged as a
 * warning, the second as an error, and the result is then an empty string rather than an
 * exception. The tests watch the log by subscribing to Log::Written around a lookup.
 */
#include <gmock/gmock.h>

#include "core/model/LocalizationTableModel.h"
#include "engine/Log.h"
#include "engine/Owner.h"

namespace lumarix {
namespace {

using enum LocalizationKeys;
using enum LocalizationType;

TEST(LocalizationTable, AMissingTextFallsBackToEnglishAndSaysWhatWasMissing) {
    const auto table = LocalizationTableModel::FromJson(R"({"Translations": {
        "SkipText_Common": {"Values": {"EN": "Skip", "DE": "Überspringen"}},
        "FreeText_Common": {"Values": {"DE": "Gratis"}}}})");
    const struct {
        LocalizationKeys key;
        LocalizationType language;
        const char* text;
        std::vector<std::string> lines;
    } cases[] = {
        {SkipText_Common, DE, "Überspringen", {}},
        {SkipText_Common, EL, "Skip", {"warning SkipText_Common has no text in EL"}},
        {FreeText_Common,
         EL,
         "",
         {"warning FreeText_Common has no text in EL", "error FreeText_Common has no text in EN"}},
    };
    // The listener lives for one lookup, so the lines gathered belong to that case alone. The
    // lookup comes in as a function because it has to run after the subscription; a text worked
    // out by the caller would have logged its lines too early.
    const auto expectLines = [](const auto& lookUp, const std::string& text, const std::vector<std::string>& lines) {
        const Owner listener;
        std::vector<std::string> logged;
        Log::Written.Subscribe(listener, [&](LogType type, const std::string& line) {
            logged.push_back((type == LogType::Error ? "error " : "warning ") + line);
        });
        EXPECT_EQ(lookUp(), text);
        EXPECT_EQ(logged, lines) << text;
    };
    for (const auto& [key, language, text, lines] : cases)
        expectLines([&] { return table.Translate(key, language); }, text, lines);
    // A key that is absent altogether still goes through both attempts, so the same words are
    // logged twice: as a warning for DE, then as an error for EN.
    expectLines([] { return LocalizationTableModel().Translate(SkipText_Common, DE); }, "",
                {"warning SkipText_Common is not in the table", "error SkipText_Common is not in the table"});
}

// Whatever else the file holds is passed over and a null leaves its place empty; a table of the wrong shape throws.
TEST(LocalizationTable, ReadsPastWhatItDoesNotKnowAndRefusesWhatIsNoTable) {
    // "Values2" begins like "Values" and comes after it, so matching names by their beginning
    // would yield "Not this". The null for DE counts as missing and leads to the English text.
    const auto table = LocalizationTableModel::FromJson(R"({"Version": 3, "Notes": {"a": [1, {"b": null}]},
        "Translations": {"SkipText_Common": {"Notes": [1, [2]], "Values": {"EN": "Skip", "DE": null, "FR": "Passer"},
                                              "Values2": {"EN": "Not this"}},
                         "FreeText_Common": null}})");
    EXPECT_EQ(table.Translate(SkipText_Common, FR), "Passer");
    EXPECT_EQ(table.Translate(SkipText_Common, DE), "Skip");
    EXPECT_EQ(table.Translate(FreeText_Common, EN), "");

    // The shapes go wrong one level deeper at a time, from the root down to the text itself; the
    // last one is well shaped but ends before its braces are closed.
    for (const char* text :
         {R"([])", R"(5)", R"({"Translations": []})", R"({"Translations": {"SkipText_Common": "Skip"}})",
          R"({"Translations": {"SkipText_Common": {"Values": ["Skip"]}}})",
          R"({"Translations": {"SkipText_Common": {"Values": {"EN": 5}}}})",
          R"({"Translations": {"SkipText_Common": {"Values": {"EN": {"Skip": "Skip"}}}}})",
          R"({"Translations": {"SkipText_Common": {"Values": {"EN": "Skip"}})"})
        EXPECT_THROW(LocalizationTableModel::FromJson(text), std::exception) << text;
}

}  // namespace
}  // namespace lumarix
