#pragma once

#include "core/flow/GameConfig.h"
#include "core/flow/GameManager.h"
#include "shell/localization/LocalizationController.h"
#include "shell/sound/SoundManager.h"

namespace lumarix {

/// Every service of the game, in the order of creation. Each sets its own `Instance`.
struct Services {
    // Analytics and marketing come first, so that they hear of every failure.

    // The cloud.

    // Sound and notifications.
    SoundManager soundManager;

    // Events and rewards.

    // The host and the flow, which loads the player record and starts the game on its first frame.
    GameConfig gameConfig;
    LocalizationController localizationController;
    GameManager gameManager;
};

}  // namespace lumarix
