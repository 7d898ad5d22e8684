/*
 * Fills the tuning values from a JSON asset through one list that pairs each JSON name with its
 * member. Load fetches the asset, hands its text to FromJson and then completes the two support
 * addresses from a setting. FromJson looks up each listed name strictly, so the list and the asset
 * have to agree.
 */
#include "core/model/Config.h"

#include "core/model/JsonFields.h"
#include "engine/Resources.h"
#include "platform/Settings.h"

namespace lumarix {

// The four channels are 8-bit members, so each can hold 0 to 255.
template <>
struct JsonFields::Of<Color32> {
    static void Visit(auto& color, auto field) {
        field("r", color.r);
        field("g", color.g);
        field("b", color.b);
        field("a", color.a);
    }
};

template <>
struct JsonFields::Of<Config> {
    // The quoted names are the keys of the asset, odd spellings included. Renaming one here
    // without changing the asset makes loading throw. A new tuning value needs a member, a line
    // here and an entry in the asset.
    static void Visit(auto& config, auto field) {
        field("countOfLevelsForBaseVersion", config.countOfLevelsForBaseVersion);
        field("howManyLevelsPreDownload", config.howManyLevelsPreDownload);
        field("minimumAmountOfCorrectAnswersToWin", config.minimumAmountOfCorrectAnswersToWin);
        field("levelIndexForShowingRateUsPopup", config.levelIndexForShowingRateUsPopup);
        field("countOfCardsFromCalendarEventCanStart", config.countOfCardsFromCalendarEventCanStart);
        field("countOfLevelsForActivateCategoryEvents", config.countOfLevelsForActivateCategoryEvents);
        field("avalibleTaskDifficulties", config.avalibleTaskDifficulties);
        field("avalibleTaskDescriptions", config.avalibleTaskDescriptions);
        field("uniqueTaskIds", config.uniqueTaskIds);
        field("levelSchemeRoute", config.levelSchemeRoute);
        field("taskRoute", config.taskRoute);
        field("localizationTableRoute", config.localizationTableRoute);
        field("countryLanguageMappingRoute", config.countryLanguageMappingRoute);
        field("tasksDifficultyMappingRoute", config.tasksDifficultyMappingRoute);
        field("categoriesListInfoRoute", config.categoriesListInfoRoute);
        field("adSchemeRoute", config.adSchemeRoute);
        field("calendarEventsInfoRoute", config.calendarEventsInfoRoute);
        field("remoteContentMapRoute", config.remoteContentMapRoute);
        field("supportPrivacyPolicy", config.supportPrivacyPolicy);
        field("supportTermsOfUse", config.supportTermsOfUse);
        field("baseHealth", config.baseHealth);
        field("baseEnergy", config.baseEnergy);
        field("baseEnergyMinutesToRecovery", config.baseEnergyMinutesToRecovery);
        field("pricePerThreeHints", config.pricePerThreeHints);
        field("hintsPer5Coins", config.hintsPer5Coins);
        field("hintsPerAdd", config.hintsPerAdd);
        field("pricePerSkip", config.pricePerSkip);
        field("pricePer1Heart", config.pricePer1Heart);
        field("heartsPerAdOrCoins", config.heartsPerAdOrCoins);
        field("timerLength", config.timerLength);
        field("coinsPerAds", config.coinsPerAds);
        field("coinsPerSocialSubscription", config.coinsPerSocialSubscription);
        field("coinsPerHardOffer", config.coinsPerHardOffer);
        field("coinsPerSuperHardOffer", config.coinsPerSuperHardOffer);
        field("pricePerOpenAdsCategory", config.pricePerOpenAdsCategory);
        field("delayBeforeCloseAdsPopupIfLoadingFailed", config.delayBeforeCloseAdsPopupIfLoadingFailed);
        field("blurColor", config.blurColor);
        field("textActiveColor", config.textActiveColor);
        field("textInactiveColor", config.textInactiveColor);
        field("textWhiteColor", config.textWhiteColor);
        field("textRedColor", config.textRedColor);
        field("textGreenColor", config.textGreenColor);
    }
};

Config Config::Load() {
    // The asset is required: value() throws when there is no text, so the game does not go on with
    // zeros for its tuning values.
    Config config = FromJson(Resources::Text("Config").value());
    const std::string site = Settings::Text("links.site");
    // The site goes in front of the path with nothing put between them, so the slash has to come
    // from one of the two. This happens only in Load; a Config made directly by FromJson still
    // holds bare paths.
    config.supportPrivacyPolicy.insert(0, site);
    config.supportTermsOfUse.insert(0, site);
    return config;
}

Config Config::FromJson(std::string_view text) {
    const Json asset = JsonFields::ParseDocument(text);
    Config config;
    // Visit calls the lambda once for each listed field. at() throws when the key is absent, which
    // is what makes every top-level value compulsory; a key in the asset that Visit does not list
    // is ignored.
    JsonFields::Of<Config>::Visit(config,
                                  [&asset](const char* key, auto& value) { JsonFields::Read(asset.at(key), value); });
    return config;
}

}  // namespace lumarix
