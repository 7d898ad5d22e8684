#pragma once

#include "core/flow/GameManager.h"
#include "shell/views/ViewsManager.h"

namespace lumarix {

/// The popups queued at start-up come between the first result since then and whatever follows it.
inline void AfterQueuedPopups(Action next) {
    if (GameManager::Instance->IsFirstLevelEndedAfterStartup)
        next();
    else
        Views().RunCheckAllViewsNeedToShowAfterLoadingGame(std::move(next));
}

}  // namespace lumarix
