/*
 * Drives the shared pieces of a view, which it finds by name and does not own: Play refreshes the
 * count, sounds the cue and restarts both animations.
 */
#include "events/calendar/energy/EnergyCelebration.h"

#include <algorithm>

#include "core/flow/GameConfig.h"
#include "core/flow/SavesController.h"
#include "shell/sound/SoundManager.h"

namespace lumarix {

// Keeps references into the view's nodes, so it must not outlive that view.
EnergyCelebration::EnergyCelebration(const Component& view)
    : receiveEnergyCountText(view.Find("receiveEnergyCountText")),
      characterAnimation(view.Find("characterAnimation")),
      lightningAnimation(view.Find("lightningAnimation")) {}

// With a base of 10, a saved 7 shows as 10 and a saved 12 as 12.
void EnergyCelebration::Play() {
    // The popup may open a moment before the energy it announces is added.
    receiveEnergyCountText.SetNumber(
        std::max(SavesController::playerSavesData.Energy, GameConfig::Instance->Config.baseEnergy));
    PlaySound(&SoundManager::energyReceivePopupSound);
    characterAnimation.Play("Calendar Events/Popup_notification_received_energy/Start");
    characterAnimation.QueueLoop("Calendar Events/Popup_notification_received_energy/Loop");
    lightningAnimation.Play("Start");
    lightningAnimation.QueueLoop("Loop");
}

}  // namespace lumarix
