#pragma once

#include "engine/Action.h"

namespace lumarix {
class Component;
class Node;
}  // namespace lumarix

namespace lumarix::Animations {

/// The blocks of the level screen that fly in and out.
struct GamePanel {
    explicit GamePanel(const Component& view);

    Node& questionBlockRect;
    Node& innerCarouselRect;
    Node& outerCarouselRect;
    Node& stickImage;
    Node& backButtonRect;
    Node& healthBlockRect;
    Node& skipButtonRect;
    Node& issueButtonRect;
    Node& hintButtonRect;
    Node& answerButtonRect;
};

void ShowGamePanelAnimation(const GamePanel& panel, Action onStartAction, Action onCompleteAction);
void HideGamePanelAnimation(const GamePanel& panel, Action onStartAction, Action onCompleteAction);

}  // namespace lumarix::Animations
