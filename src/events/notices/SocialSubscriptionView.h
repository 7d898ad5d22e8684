#pragma once

#include <vector>

#include "core/model/SocialType.h"
#include "shell/views/Popup.h"

namespace lumarix {

/// Pays coins, once each, for following the game's links.
class SocialSubscriptionView final : public BlurPopup {
public:
    SocialSubscriptionView();

    void OnLocalizationChanged() override;
    void ShowView();

private:
    void OnSubscribeButtonClicked(SocialType link);
    void Follow(SocialType link);
    void UpdateButtons();

    // By `SocialType`.
    const std::vector<Plate*> buttonImages = FindAll<Plate>("buttonImage");
    const std::vector<Node*> paidMarks = FindAll("paidMark");
};

}  // namespace lumarix
