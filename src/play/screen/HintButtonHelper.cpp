/*
 * Switches one button between spending a hint and opening the popup that offers more, by the hint
 * count GameManager reports. The choice is made again on construction, on each ExpendablesUpdated
 * event and right after a hint is used, so the picture, number and click handler change together.
 */
#include "play/screen/HintButtonHelper.h"

#include "core/flow/GameManager.h"
#include "engine/Log.h"
#include "play/offers/HintView.h"
#include "shell/views/ViewsManager.h"

namespace lumarix {

HintButtonHelper::HintButtonHelper(Node& parent) : Component("HintButtonHelper", parent) { HANDLE(OnClickUseHint); }

void HintButtonHelper::Construct() {
    Event<>& expendablesUpdated = GameManager::Instance->ExpendablesUpdated;
    // Dropping the old subscription first lets Construct run again without SetupButton being
    // called twice per event.
    expendablesUpdated.Unsubscribe(*this);
    expendablesUpdated.Subscribe(*this, [this] { SetupButton(); });
    SetupButton();
}

void HintButtonHelper::SetupButton() {
    if (GameManager::Instance->GetCountOfHints() > 0)
        SetButtonAvailable();
    else
        SetButtonNotAvailable();
}

void HintButtonHelper::SetButtonAvailable() {
    hintImage.SetSprite(hintAvailable);
    amountOfHints.SetNumber(GameManager::Instance->GetCountOfHints());
    moreMark.SetActive(false);
    hintButton.SetHandler("OnClickUseHint");
    HANDLE(OnClickUseHint);
}

void HintButtonHelper::SetButtonNotAvailable() {
    hintImage.SetSprite(hintNotAvailable);
    amountOfHints.SetText("");
    moreMark.SetActive(true);
    hintButton.SetHandler("OnClickShowHintPopup");
    HANDLE(OnClickShowHintPopup);
}

void HintButtonHelper::OnClickUseHint() {
    constexpr double kDoubleTapSeconds = 0.3;
    Log::Info("OnClickUseHint");
    // A quick second tap would spend another hint, so the button ignores input for 0.3 seconds.
    hintButton.interactable = false;
    After(kDoubleTapSeconds, [this] { hintButton.interactable = true; });
    Invoke(OnUseHint);
    SetupButton();
}

void HintButtonHelper::OnClickShowHintPopup() { Views().hintView->ShowView(); }

}  // namespace lumarix
