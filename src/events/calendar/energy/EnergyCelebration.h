#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Items.h"

namespace lumarix {

/// The mascot, the bolt and the count that both full-energy popups show.
class EnergyCelebration {
public:
    explicit EnergyCelebration(const Component& view);

    void Play();

private:
    Label& receiveEnergyCountText;
    Rig& characterAnimation;
    Rig& lightningAnimation;
};

}  // namespace lumarix
