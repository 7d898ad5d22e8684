/*
 * Chooses a level's sprite, flags and stars by comparing its index with the current level, then by
 * its saved progress if it lies behind.
 */
#include "shell/map/LevelIconLook.h"

#include "core/model/TaskInfo.h"
#include "shell/map/LevelIconResources.h"

namespace lumarix {
namespace {

constexpr LevelIconResources kSprites;
constexpr double kProgressForTwoStars = 0.6;
constexpr double kProgressForOneStar = 0.3;

// Both limits are exclusive: 0.6 gives one star and 0.3 gives none. Three stars are left to the
// caller, for full progress.
int CountHowManyStarsToShow(double progress) {
    if (progress > kProgressForTwoStars) return 2;
    return progress > kProgressForOneStar ? 1 : 0;
}

}  // namespace

LevelIconLook LevelIconLook::Of(const TaskInfo& taskInfo, int currentLevelIndex, std::optional<double> progress) {
    const bool isPro = taskInfo.IsPro;
    LevelIconLook look;
    if (taskInfo.Index > currentLevelIndex) {
        look.sprite = isPro ? kSprites.ProLevelBlocked : kSprites.CommonLevelBlocked;
        look.isBlocked = true;
    } else if (taskInfo.Index == currentLevelIndex) {
        look.sprite = isPro ? kSprites.ProLevelInProgress : kSprites.CommonLevelInProgress;
        // The current level gets no star count, even if its card has progress.
        look.isCurrent = true;
    } else if (progress == 1.0) {
        look.sprite = isPro ? kSprites.ProLevelDone : kSprites.CommonLevelDone;
        look.stars = 3;
    } else {
        look.sprite = isPro ? kSprites.ProLevelPassed : kSprites.CommonLevelPassed;
        // Without a card the count stays unset and the slots hide, while progress 0 sets a count
        // of 0 and shows them empty.
        if (progress) look.stars = CountHowManyStarsToShow(*progress);
    }
    return look;
}

}  // namespace lumarix
