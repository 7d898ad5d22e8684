#pragma once

#include "engine/Audio.h"
#include "engine/scene/Items.h"
#include "shell/views/SlidingPopup.h"

namespace lumarix {

/// Presents a medal or a cup under confetti. The trophy is already recorded.
class TrophyPopup : public SlidingPopup {
protected:
    explicit TrophyPopup(std::string_view layout) : SlidingPopup(layout) {}

    void Present(int calendarEventId, const Sprite& trophy, const AudioClip& sound);

private:
    Label& titleText = Find("titleText");
    Image& trophyImage = Find("trophyImage");
    Rig& confettiAnimation = Find("confettiAnimation");
};

}  // namespace lumarix
