#include "journeys/Journey.h"
#include "shell/localization/LocalizationController.h"

namespace lumarix {
namespace {

using Language = Journey;

TEST_F(Language, FollowsTheCountryAtFirstAndTheRecordAfterwards) {
    struct Case {
        std::string culture, savedLanguage, savedCountry;
        LocalizationType language;
        std::string country;
    };
    for (const auto& [culture, savedLanguage, savedCountry, language, country] : std::vector<Case>{
             {"pt-BR", "", "", LocalizationType::PB, "BR"},
             {"en-GR", "", "", LocalizationType::EL, "GR"},
             {"de", "", "", LocalizationType::EN, "US"},
             {"fr-AQ", "", "", LocalizationType::EN, "AQ"},
             {"de-DE", "JA", "PL", LocalizationType::JA, "PL"},
             {"de-DE", "XX", "", LocalizationType::EN, "DE"},
             {"de-DE", "None", "", LocalizationType::EN, "DE"},
         }) {
        SCOPED_TRACE(culture + " " + savedLanguage);
        PlayerSavesData record = PlayerSavesData::Fresh(kDefaultStart);
        record.Loc = savedLanguage;
        record.CountryCode = savedCountry;
        Give(record);
        options.culture = culture;
        Launch();
        EXPECT_EQ(LocalizationController::Instance->CurrentLocalizationType, language);
        EXPECT_EQ(LocalizationController::Instance->IsFirstStart, savedLanguage.empty());
        EXPECT_EQ(LocalizationController::Instance->CurrentCountryCode, country);
        EXPECT_EQ(Record().CountryCode, country);
    }
}

TEST(TranslationTable, FallsBackToEnglishAndThenToNothing) {
    const auto table = LocalizationTableModel::FromJson(
        R"({"Translations": {"PlayText_Common": {"Values": {"EN": "Play", "DE": "Spielen"}}}})");
    EXPECT_EQ(table.Translate(LocalizationKeys::PlayText_Common, LocalizationType::DE), "Spielen");
    EXPECT_EQ(table.Translate(LocalizationKeys::PlayText_Common, LocalizationType::EL), "Play");
    EXPECT_EQ(table.Translate(LocalizationKeys::Title_ShopView, LocalizationType::DE), "");
}

}  // namespace
}  // namespace lumarix
