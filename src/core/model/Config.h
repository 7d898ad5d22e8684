#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lumarix {

struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;
};

/// The tuning values. They are set in assets/Config.json and never change while the game runs.
struct Config {
    /// The values the game ships with.
    static Config Load();
    /// Throws when a value is missing or of the wrong kind.
    static Config FromJson(std::string_view text);

    int countOfLevelsForBaseVersion = 0;  ///< Main levels that are built into the app.
    int howManyLevelsPreDownload = 0;
    int minimumAmountOfCorrectAnswersToWin = 0;
    int levelIndexForShowingRateUsPopup = 0;
    int countOfCardsFromCalendarEventCanStart = 0;
    int countOfLevelsForActivateCategoryEvents = 0;
    std::vector<std::string> avalibleTaskDifficulties;
    std::vector<std::string> avalibleTaskDescriptions;
    std::vector<int> uniqueTaskIds;  ///< The levels won on the fortune wheel, in the order they are offered.

    std::string levelSchemeRoute;
    std::string taskRoute;
    std::string localizationTableRoute;
    std::string countryLanguageMappingRoute;
    std::string tasksDifficultyMappingRoute;
    std::string categoriesListInfoRoute;
    std::string adSchemeRoute;
    std::string calendarEventsInfoRoute;
    std::string remoteContentMapRoute;

    // Whole addresses once loaded: the asset holds the paths, and the site is a setting.
    std::string supportPrivacyPolicy;
    std::string supportTermsOfUse;

    int baseHealth = 0;
    int baseEnergy = 0;
    int baseEnergyMinutesToRecovery = 0;
    int pricePerThreeHints = 0;
    int hintsPer5Coins = 0;
    int hintsPerAdd = 0;
    int pricePerSkip = 0;
    int pricePer1Heart = 0;
    int heartsPerAdOrCoins = 0;
    double timerLength = 0;  ///< Seconds for which more lives are offered.
    int coinsPerAds = 0;
    int coinsPerSocialSubscription = 0;
    int coinsPerHardOffer = 0;
    int coinsPerSuperHardOffer = 0;
    int pricePerOpenAdsCategory = 0;
    double delayBeforeCloseAdsPopupIfLoadingFailed = 0;

    Color32 blurColor;
    Color32 textActiveColor;
    Color32 textInactiveColor;
    Color32 textWhiteColor;
    Color32 textRedColor;
    Color32 textGreenColor;
};

}  // namespace lumarix
