/*
 * Opens the rules popup with a scale entrance, hands Open its sound, and wires the continue
 * button.
 */
#include "events/calendar/notices/HowToPlayView.h"

#include "shell/sound/SoundManager.h"

namespace lumarix {

HowToPlayView::HowToPlayView() : BlurPopup("HowToPlayView", Entrance::Scale) { HANDLE(OnContinueButtonClicked); }

void HowToPlayView::ShowView() {
    Open([] { PlaySound(&SoundManager::howToPlayPopupSound); });
}

}  // namespace lumarix
