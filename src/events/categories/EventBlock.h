#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Items.h"

namespace lumarix {

/// The card of one category in the list. It fills its parent.
class EventBlock final : public Component {
public:
    explicit EventBlock(Node& parent);

    /// The list sets `index` and `isActive` first.
    void Construct();
    void OnLocalizationChanged();
    void SetVisualState();

    int index = 1;
    bool isActive = false;

private:
    void OnEventButtonClick();

    Image& activeImage = Find("activeImage");
    Image& inactiveImage = Find("inactiveImage");
    Image& completeImage = Find("completeImage");
    Label& titleText = Find("titleText");
    Node& imagesBlockRect = Find("imagesBlockRect");
    Node& textBackgroundRect = Find("textBackgroundRect");
    Node& doneIndicatorImage = Find("doneIndicatorImage");
    Node& activePremiumIndicatorBlock = Find("activePremiumIndicatorBlock");
    Node& priceBlock = Find("priceBlock");
    Node& buyForCoinsImage = Find("buyForCoinsImage");
    Label& buyForCoinsText = Find("buyForCoinsText");
    Node& buyForAdsImage = Find("buyForAdsImage");
};

}  // namespace lumarix
