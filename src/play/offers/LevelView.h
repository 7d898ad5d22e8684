#pragma once

#include "shell/views/Popup.h"

namespace lumarix {

/// The preview of a level, by difficulty. Levels start straight from the map, so nothing opens it.
class LevelView final : public BlurPopup {
public:
    LevelView();

    void OnLocalizationChanged() override;
    void CloseView(Action action = {}) { Close(std::move(action), {}); }
    void OnCloseButtonClicked() { CloseView(); }

private:
    void SetupView();
};

}  // namespace lumarix
