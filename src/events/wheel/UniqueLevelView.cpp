/*
 * Play closes the offer and has the game manager start the won level, while the cross only opens
 * the exit question on top, so that a no there leaves the offer as it was.
 */
#include "events/wheel/UniqueLevelView.h"

#include "core/flow/GameManager.h"
#include "events/wheel/SpinWheelView.h"
#include "events/wheel/UniqueLevelExitView.h"
#include "play/results/ResultType1View.h"
#include "shell/sound/SoundManager.h"
#include "shell/views/ViewsManager.h"

namespace lumarix {

UniqueLevelView::UniqueLevelView() : SplitPopup("UniqueLevelView") {
    HANDLE(OnPlayButtonClicked);
    HANDLE(OnCrossButtonClicked);
}

void UniqueLevelView::OnPlayButtonClicked() {
    SoundManager::Instance->PlayClickSound();
    if (Views().IsPopupChainRunning()) {
        // The wheel opened over a result screen, whose next level must wait for this one.
        Views().resultType1View->SetCanvasSortOrder(0);
        Views().resultType1View->OnPanelHidedCallback = [] { GameManager::Instance->StartNextLevelAfterUniqueLevel(); };
    }
    // The wheel is not closed here, only moved beneath the level screen, where it stays open with
    // its prizes.
    Views().spinWheelView->SetCanvasSortOrder(0);
    CloseView();
    GameManager::Instance->StartUniqueLevel();
}

void UniqueLevelView::OnCrossButtonClicked() {
    SoundManager::Instance->PlayClickSound();
    Views().uniqueLevelExitView->ShowView();
}

}  // namespace lumarix
