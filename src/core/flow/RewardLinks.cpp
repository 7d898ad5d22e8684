/*
 * Turns an opened link into a reward. Open finds and decodes the code at once, and a routine then
 * waits for the game to load, since paying needs the views. The routine refuses a code found in
 * the player record, checks its date, records it and pays.
 */
#include "core/flow/RewardLinks.h"

#include <algorithm>

#include "core/flow/GameManager.h"
#include "core/flow/SavesController.h"
#include "core/model/ListExtensions.h"
#include "core/model/RewardLink.h"
#include "core/model/ShortCodeEncoder.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "events/notices/RewardRecievedView.h"
#include "platform/Settings.h"
#include "services/accounts/popups/ErrorView.h"
#include "shell/views/ViewsManager.h"

namespace lumarix {
namespace {

struct RewardKind {
    char letter;
    std::string_view noun;
    void (*add)(int amount);
    RewardReceivedViewRewardType shownAs;
};

// Ties the letter in a code to the function that pays and the picture that is shown. A letter
// without a row here pays nothing.
constexpr RewardKind kRewardKinds[] = {
    {'c', "coins", SavesController::AddCoins, RewardReceivedViewRewardType::Coin},
    {'t', "hints", SavesController::AddHints, RewardReceivedViewRewardType::Hint},
    {'e', "energy", SavesController::AddEnergy, RewardReceivedViewRewardType::Energy},
};

void Pay(const RewardCode& reward) {
    const auto kind = std::ranges::find(kRewardKinds, reward.kind, &RewardKind::letter);
    if (kind == std::end(kRewardKinds)) return;

    kind->add(reward.amount);
    Views().rewardRevievedView->ShowView(kind->shownAs, reward.amount);
    Log::Info("Added {0} {1} from deeplink.", reward.amount, kind->noun);
}

// The parameters are taken by value, because the routine outlives the temporaries that Open passes
// to it.
Routine DeepLinkLogicSocialRoutine(RewardCode reward, std::string deepLinkValueParsed) {
    co_await Until([] { return GameManager::Instance->isAllLoaded; });
    co_await Seconds(0.4);  // the loading screen stays that much longer

    Log::Info("{0}", deepLinkValueParsed);
    std::vector<std::string>& redeemed = SavesController::playerSavesData.DeepLinkCodes;
    // A used code gets a visible error, while a code outside its dates ends without a message.
    if (ListExtensions::EqualsAny(redeemed, deepLinkValueParsed)) {
        Log::Info("Deeplink code already used: {0}", deepLinkValueParsed);
        Views().errorView->ShowView(AuthorizationsPopupCalls::DeepLink);
        co_return;
    }
    if (!IsTodayInRangePlusMinus1Day(std::to_string(reward.date), Clock::Now())) co_return;

    // No wait stands between recording the code and paying, so a save cannot catch the one without
    // the other.
    redeemed.push_back(deepLinkValueParsed);
    SavesController::SavePlayerData(false);
    Pay(reward);
}

}  // namespace

void RewardLinks::Open(const std::string& url) {
    constexpr int kHexadecimal = 16;
    try {
        const std::optional<std::string> code = FindRewardCode(url, Settings::Text("deepLinks.host"));
        // A link that carries no reward code is ignored without a log entry.
        if (!code) return;
        const ShortCodeEncoder encoder(std::stoull(Settings::Text("deepLinks.xorKey"), nullptr, kHexadecimal));
        handle.Start(DeepLinkLogicSocialRoutine(encoder.Decode(*code), encoder.DecodeToPath(*code)));
    } catch (const std::exception& error) {
        // A key that is not a number makes std::stoull throw; such a failure ends in the log and
        // does not reach the caller.
        Log::Report("Problem with Deeplink. {0} {1}", url, error.what());
    }
}

}  // namespace lumarix
