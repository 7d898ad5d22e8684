/*
 * Keeps the life count, its label and the heart animation in step as lives go and come. Losing the
 * last life does not end the level here: it opens the heart view, through which play can go on.
 */
#include "play/logic/LivesLevelLogicView.h"

#include <fmt/format.h>

#include "core/flow/SavesController.h"
#include "play/offers/HeartView.h"
#include "play/screen/ExtraElementsView.h"
#include "shell/views/ViewsManager.h"

namespace lumarix {

void LivesLevelLogicView::AddHeart(int heartAmount) {
    SetHealth(currentHealth + heartAmount);
    heart.Play("gain");
    heart.QueueLoop("beat");
    SavesController::SaveCardModel(currentCardModel, [this] { currentCardModel.Hearts = currentHealth; });
}

void LivesLevelLogicView::SetHealth(int health) {
    currentHealth = health;
    UIUpdateHealthCounter();
}

void LivesLevelLogicView::ReduceHealth() {
    SetHealth(currentHealth - 1);
    heart.Play("lose");
    heart.QueueLoop("beat");
    if (currentHealth == 1) Views().extraElementsView->ShowSagewick();
    if (currentHealth == 0) {
        Views().heartView->ShowView();
        currentCardModel.FreePromptCount = 1;
    }
    // Comes last, so that a play type saving the card here also writes the new health and
    // FreePromptCount.
    SaveLostLife();
}

void LivesLevelLogicView::UIUpdateHealthCounter() { healthCounter.SetText(fmt::format("{0}x", currentHealth)); }

}  // namespace lumarix
