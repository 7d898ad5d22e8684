#pragma once

#include "engine/scene/Component.h"

namespace lumarix {

/// A slot for one star of a result.
struct StarBG {
    Node& slot;
    Image& starImage;
    Image& starImage_fill;
};

/// The parts of a main level's result that its recipes move. Each list holds three, in the order of the stars.
struct ResultPanel {
    explicit ResultPanel(const Component& view);

    Node& buttonHolder;
    Node& mainBlock;
    Node& starsBlock;
    std::vector<StarBG> starBGs;
    const std::vector<Node*> starFills;
    const std::vector<Node*> starFillsForCollectAnimation;
    const std::vector<Node*> starLineMasks;
    const std::vector<Node*> starLines;

    Graphic& fillImage;
    Node& progressAmountImage;
    Label& progressAmount;
    Label& earnedAmount;

    Label& getLikeBlockTitle;
    Node& getLikeBlockDislikeButton;
    Node& getLikeBlockLikeButton;
    CanvasGroup& thanksBlock;
};

/// The stars of one result, on their way into a gift box.
struct StarHaul {
    int earned = 0;
    int before = 0;  ///< Already in the box.
    int capacity = 1;

    /// A replay fills the box only when it beats the stars its card had, and those had not filled it already.
    bool FillsBox(int cardStarsBefore) const {
        const int heldBefore = before + cardStarsBefore;
        const bool wasFilled = heldBefore == capacity || heldBefore == capacity + 1;
        return earned > cardStarsBefore && before + earned >= capacity && !wasFilled;
    }
};

namespace Animations {

/// The panel must outlive these; they end with its items.
void ShowLevelResultPanelAnimation(const ResultPanel& panel, bool isWin, StarHaul haul, Action onCompleteAction);
void HideLevelResultPanelAnimation(const ResultPanel& panel, Action onCompleteAction);

}  // namespace Animations

}  // namespace lumarix
