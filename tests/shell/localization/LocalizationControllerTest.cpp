#include <set>

#include "core/model/Config.h"
#include "engine/Resources.h"
#include "journeys/Journey.h"
#include "platform/Settings.h"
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

// A text left in English, or missing and so falling back to English, shows up here. Only what reads the same in
// every language may match.
TEST(TranslationTable, GreekAndJapaneseHaveEveryTextInTheirOwnWords) {
    const Settings settings;
    const auto table = LocalizationTableModel::FromJson(Resources::Text(Config::Load().localizationTableRoute).value());
    const std::set<std::string_view> sameEverywhere = {"OkText_Common", "ProText_Common"};
    for (const LocalizationType language : {LocalizationType::EL, LocalizationType::JA}) {
        for (const std::string_view name : MemberNames(LocalizationKeys{})) {
            if (sameEverywhere.contains(name)) continue;
            const LocalizationKeys key = ParseEnum<LocalizationKeys>(name).value();
            EXPECT_NE(table.Translate(key, language), table.Translate(key, LocalizationType::EN))
                << NameOf(language) << " " << name;
        }
    }
}

}  // namespace
}  // namespace lumarix
