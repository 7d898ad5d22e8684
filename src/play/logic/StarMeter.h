#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Items.h"

namespace lumarix {

/// The three stars above a main level, which light up as they are earned.
class StarMeter {
public:
    explicit StarMeter(const Component& view) : starsProgressAnimation(view.Find("starsProgressAnimation")) {}

    void FadeIn();
    void FadeOut();
    /// Shows the stars of that many pairs as they stand when `isStart`, and otherwise greets a new one.
    void SetStarsAnimation(int count, bool isStart);

private:
    Rig& starsProgressAnimation;
};

}  // namespace lumarix
