#pragma once

#include "shell/views/Popup.h"

namespace lumarix {

/// A popup whose message rises from below while its button slides in beneath it.
class SlidingPopup : public BlurPopup {
public:
    void CloseView(Action onComplete = {});

protected:
    explicit SlidingPopup(std::string_view layout, Layer layer = Layer::Popup)
        : BlurPopup(layout, Entrance::Fade, layer) {}

    void SlideIn(Action onAnimation = {});

private:
    Node& mainPartTransform = Find("mainPartTransform");
    Node& bottomPartTransform = Find("bottomPartTransform");
};

}  // namespace lumarix
