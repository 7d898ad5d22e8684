/*
 * Checks the choice of language and country at launch, the lookup of translations with its
 * fallbacks, and whether the texts fit where they are drawn. The layout is tested twice: once by
 * forcing each translation into each label of the running game, and once by reading what a player
 * sees on the map and in a level. The last tests use the table alone, without starting a game.
 */
#include <regex>
#include <set>

#include "core/model/Config.h"
#include "core/model/LevelsScheme.h"
#include "driver/Records.h"
#include "engine/Resources.h"
#include "engine/scene/Label.h"
#include "engine/scene/TextBlock.h"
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
    // An empty saved language marks a first start, where the country decides: "en-GR" gives Greek.
    // A device without a country counts as US. Once a language is saved, the device no longer
    // decides it, and an unknown one such as "XX" means English, even on a German device.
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
        // "XX" and "None" can't be used, yet they still count as an earlier start, since only an
        // empty value makes a first one.
        EXPECT_EQ(LocalizationController::Instance->IsFirstStart, savedLanguage.empty());
        EXPECT_EQ(LocalizationController::Instance->CurrentCountryCode, country);
        EXPECT_EQ(Record().CountryCode, country);
    }
}

// Goes through the whole tree, hidden nodes included, and keeps the labels that have a translation
// key. The pointers are borrowed from the stage and last only as long as its nodes.
void CollectTranslated(Node& node, std::vector<Label*>& found) {
    if (auto* const label = dynamic_cast<Label*>(&node); label && !label->Key().empty()) found.push_back(label);
    for (Node* const child : node.Children()) CollectTranslated(*child, found);
}

// Each label of every view shows its translation in every language without a split word and at the smallest size
// or larger; the numbers that fill the placeholders are taken wide.
TEST_F(Language, EveryTranslatedLabelFitsItsPlaceInEveryLanguage) {
    Give(RecordAfter(4));
    Start();
    const auto table = LocalizationTableModel::FromJson(Resources::Text(Config::Load().localizationTableRoute).value());
    std::vector<Label*> labels;
    CollectTranslated(player->game.stage.Canvas(), labels);
    // Without this, a tree with no labels would pass the loop below unnoticed.
    ASSERT_GT(labels.size(), 100U);
    // Matches a name between underscores or a number in braces, so "{0}" is measured as "99".
    const std::regex placeholder(R"(_[A-Za-z0-9]+_|\{\d+\})");
    for (Label* const label : labels) {
        const auto key = ParseEnum<LocalizationKeys>(label->Key());
        // Has to stop the test, because the empty result would be dereferenced in the loop.
        ASSERT_TRUE(key) << label->Key();
        for (const LocalizationType language : kAllLanguages) {
            label->SetText(std::regex_replace(table.Translate(*key, language), placeholder, "99"));
            EXPECT_TRUE(label->Fits()) << label->Key() << " in " << NameOf(language) << ": " << label->Text();
            EXPECT_GE(label->FontSize(), TextBlock::kSmallestFont) << label->Key();
            // A label may shrink to fit, but not below a fixed share of the size it was given; the
            // 0.01 absorbs rounding.
            EXPECT_GE(label->FontSize(), TextBlock::kShrinkFloor * label->GivenFontSize() - 0.01)
                << label->Key() << " in " << NameOf(language) << ": " << label->Text();
        }
    }
}

// What a player sees is drawn at the smallest size or larger, once the scaling of every item above it is counted. Only
// a word in a cell may go smaller, for it must keep inside its rim.
TEST_F(Language, TheLevelAndTheMapShowNoTextBelowTheSmallestSize) {
    for (const std::string language : {"EN", "DE", "EL", "JA"}) {
        SCOPED_TRACE(language);
        // Each language has its own scheme, and the record needs the task names from it to count
        // the first five levels as done.
        const auto scheme = Resources::Text(fmt::format("LevelsSchemes/LevelsScheme_{0}_v2", language));
        PlayerSavesData record =
            lumarix::RecordAfter(5, kDefaultStart, LevelsScheme::FromJson(scheme.value()).TaskNameArray);
        record.Loc = language;
        StartOnMap(record);
        // The map comes first, since the end of its pass opens the level that the second pass
        // reads.
        for (const bool onMap : {true, false}) {
            const std::vector<VisibleText> texts = player->Texts();
            EXPECT_GT(texts.size(), 5U);
            for (const VisibleText& each : texts) {
                EXPECT_TRUE(each.fits) << each.view << ": " << each.text;
                EXPECT_GE(each.size, each.smallest - 0.01) << each.view << ": " << each.text;
                // Only texts of the level's view may state a lower limit of their own, and the
                // check above still holds them to it.
                EXPECT_TRUE(each.smallest >= TextBlock::kSmallestFont - 0.01 || each.view == "GameView") << each.text;
            }
            if (onMap) {
                player->TapWhenReady("LevelIcon.Click:5");
                WaitFor("GameView");
                // Gives the level time to finish its entry before its texts are read.
                player->Wait(3);
            }
        }
    }
}

TEST(TranslationTable, FallsBackToEnglishAndThenToNothing) {
    const auto table = LocalizationTableModel::FromJson(
        R"({"Translations": {"PlayText_Common": {"Values": {"EN": "Play", "DE": "Spielen"}}}})");
    EXPECT_EQ(table.Translate(LocalizationKeys::PlayText_Common, LocalizationType::DE), "Spielen");
    EXPECT_EQ(table.Translate(LocalizationKeys::PlayText_Common, LocalizationType::EL), "Play");
    // The key is absent from the table altogether, so there is no English text to fall back to
    // either.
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
            // A missing translation returns the English text and so compares equal. A key missing
            // in both gives two empty strings, which fails as well.
            EXPECT_NE(table.Translate(key, language), table.Translate(key, LocalizationType::EN))
                << NameOf(language) << " " << name;
        }
    }
}

}  // namespace
}  // namespace lumarix
