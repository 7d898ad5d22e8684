/*
 * Builds a single line of text from state held by several singletons, reading it all afresh on
 * each call and storing nothing. Three fragments are formatted first and then placed between the
 * locale at the front and the device at the back. Each singleton has to exist before the call,
 * because their instance pointers are dereferenced without a check.
 */
#include "core/flow/SupportDiagnostics.h"

#include <fmt/format.h>

#include "core/flow/GameConfig.h"
#include "core/flow/GameManager.h"
#include "core/flow/SavesController.h"
#include "platform/Device.h"
#include "services/ads/ApplovinMAXPlugin.h"
#include "services/cloud/FirebasePlugin.h"
#include "services/connectivity/InternetConnectionManager.h"
#include "shell/localization/LocalizationController.h"

namespace lumarix {

std::string SupportDiagnostics() {
    const LocalizationController& localization = *LocalizationController::Instance;
    const GameManager& game = *GameManager::Instance;
    const ApplovinMAXPlugin& ads = *ApplovinMAXPlugin::Instance;
    const DeviceFacts& device = Device::Instance->facts;
    const auto user = FirebasePlugin::Instance->GetFirebaseAuth().CurrentUser();

    // A player who is not signed in still fills this place, with the word null, so the parts after
    // it keep their positions.
    const std::string player = fmt::format("{0} {1} {2}", SavesController::playerSavesData.UserId,
                                           user ? user->UserId : "null", GameConfig::Instance->AdvertiserId);
    // at() does the bounds check here: a level index past the last task throws instead of reading
    // beyond the list.
    const std::string state = fmt::format("{0} {1}", InternetConnectionManager::Instance->IsOnline ? "True" : "False",
                                          game.CurrentTaskInfos.at(game.CurrentLevelIndex).TaskName);
    const std::string lastAd = fmt::format("True {0} {1} {2} {3}", ads.lastShownAdType, ads.lastShownAdNetwork,
                                           ads.lastShownAdUnitId, ads.lastShownAdCreativeId);
    return fmt::format("{0}_{1} ({2} {3} {4} {5} {6})", localization.CurrentLanguageCode,
                       localization.CurrentCountryCode, player, state, lastAd, device.model, device.operatingSystem);
}

}  // namespace lumarix
