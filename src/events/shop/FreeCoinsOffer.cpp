/*
 * Offers coins for an advertisement and then makes the player wait eight hours. The next date
 * lives in the player's save, and TimeLeft reads it anew at each call, so IsAvailable and the
 * button's look follow from that one record. A tap leads through the advertisement view to Pay,
 * which adds the coins, moves the date on, saves, and only then refreshes the button and calls
 * onPaid.
 */
#include "events/shop/FreeCoinsOffer.h"

#include <fmt/format.h>

#include "core/flow/GameConfig.h"
#include "core/flow/SavesController.h"
#include "core/model/StoredDate.h"
#include "services/ads/AdsLoadingView.h"
#include "shell/localization/LocalizationController.h"
#include "shell/notifications/NotificationPopupView.h"
#include "shell/notifications/NotificationsManager.h"
#include "shell/views/ViewsManager.h"

namespace lumarix {
namespace {

constexpr std::chrono::hours kWaitingTime{8};

// Negative once the date has passed. A date that does not parse counts as no wait at all, which
// makes the offer available.
Duration TimeLeft() {
    const std::optional<Instant> availableAt =
        StoredDate::Parse(SavesController::playerSavesData.CoinsForAdsButtonDatetime);
    return availableAt ? *availableAt - Clock::Now() : Duration::zero();
}

}  // namespace

FreeCoinsOffer::FreeCoinsOffer(Node& parent, std::string_view hostName, Action onPaid)
    : Component("FreeCoinsOffer", parent), onPaid(std::move(onPaid)) {
    Root().componentName = hostName;
    HANDLE(On3CoinsOfferClicked);
}

void FreeCoinsOffer::OnLocalizationChanged() {
    const int coins = GameConfig::Instance->Config.coinsPerAds;
    Find<Label>("coinsAmount")
        .SetText(fmt::format("{0} {1}", coins, Translate(LocalizationKeys::CoinsPrefix_ShopView)));
}

bool FreeCoinsOffer::IsAvailable() { return TimeLeft() <= Duration::zero(); }

void FreeCoinsOffer::UpdateCoins3Button() {
    if (GameConfig::Instance->IsNoAnyAdsForUsersWhoMadeAnyPurchase()) return Root().SetActive(false);
    coins3ButtonSmallActive.SetActive(IsAvailable());
    coins3ButtonSmallNotActive.SetActive(!IsAvailable());
    // Hours are rounded up: 7 hours 10 minutes shows as 8h and the last 20 minutes as 1h, so 0h
    // does not appear while there is time to wait.
    priceLabel3SmallNotActive.SetText(fmt::format("{0}h", std::chrono::ceil<std::chrono::hours>(TimeLeft()).count()));
}

void FreeCoinsOffer::On3CoinsOfferClicked() {
    // The offer stands in two places, and the other one may have been taken since this one was refreshed.
    if (!IsAvailable()) return UpdateCoins3Button();
    Views().adsLoadingView->ShowView(false, RewardType::coins_in_shop, [this] { Pay(); });
}

void FreeCoinsOffer::Pay() {
    SavesController::AddCoins(GameConfig::Instance->Config.coinsPerAds);
    // Must be written before UpdateCoins3Button below, which would otherwise still find the offer
    // available.
    SavesController::playerSavesData.CoinsForAdsButtonDatetime = StoredDate::Local(Clock::Now() + kWaitingTime);
    SavesController::SavePlayerData(true);
    NotificationsManager& notifications = *NotificationsManager::Instance;
    notifications.TryToRemoveScheduledNotificationByType(LocalNotificationType::AdCoinsAvailable);
    notifications.SendNotificationOnce(LocalNotificationType::AdCoinsAvailable);
    UpdateCoins3Button();
    Invoke(onPaid);
    if (!notifications.IsNotificationsHasPermission())
        Views().notificationPopupView->ShowView(NotificationPopupCallerNames::FromAdsInShop);
}

}  // namespace lumarix
