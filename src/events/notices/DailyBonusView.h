#pragma once

#include "shell/views/SlidingPopup.h"

namespace lumarix {

/// Announces the day's extra hints, which have been granted already.
class DailyBonusView final : public SlidingPopup {
public:
    DailyBonusView();

    void ShowView(Action onCloseAction = {});

private:
    void OnOkButtonClicked();

    Rig& mainAnimation = Find("mainAnimation");
    Action OnCloseAction;
};

}  // namespace lumarix
