#pragma once

#include "events/gifts/GiftBox.h"
#include "shell/views/Popup.h"

namespace lumarix {

/// Opens a gift box and pays what is in it, twice over after an advertisement.
class GiftBoxView final : public BlurPopup {
public:
    GiftBoxView();

    void Construct() override;
    void ShowView(const GiftBox& giftBox, Action onCloseAction);
    void CloseView(Action onComplete);

private:
    void OnClickTakeButton();
    void OnClickTakeDoubleButton();

    void FlyInFromResultScreen();
    Routine OpeningRoutine();
    void EndDoublingOffer();
    Routine DoubleRewards();
    void PutBoxAway();

    Node& popupTitle = Find("popupTitle");
    Node& sky = Find("sky");
    Node& shine = Find("shine");
    Rig& boxAnimation = Find("boxAnimation");
    Rig& x2Animation = Find("x2Animation");
    Label& hintsCountText = Find("hintsCountText");
    Label& coinsCountText = Find("coinsCountText");
    Node& buttonRect = Find("buttonRect");
    Node& doubleButtonRect = Find("doubleButtonRect");
    Node& secondButtonRect = Find("secondButtonRect");  ///< Takes the place of both once the offer is over.

    Action OnCloseAction;
    GiftBox currentGiftBox;
    bool isDoubleRewards = false;
    RoutineHandle show{Segment::Update, Overlap::Replace};
};

}  // namespace lumarix
