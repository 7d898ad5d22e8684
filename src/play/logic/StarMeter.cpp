/*
 * Turns a count of pairs into stars and plays the matching idle or gain animation.
 */
#include "play/logic/StarMeter.h"

#include <fmt/format.h>

#include "core/model/Stars.h"
#include "shell/sound/SoundManager.h"

namespace lumarix {

void StarMeter::FadeIn() {
    constexpr double kDelay = 0.5;
    constexpr double kSeconds = 0.4;
    // A fade-out still running would otherwise go on towards zero and then switch the stars off.
    starsProgressAnimation.StopTweens();
    starsProgressAnimation.SetAlpha(0);
    starsProgressAnimation.SetActive(true);
    starsProgressAnimation.TweenAlpha(1, kSeconds).Delay(kDelay);
}

void StarMeter::FadeOut() {
    constexpr double kSeconds = 0.3;
    starsProgressAnimation.StopTweens();
    starsProgressAnimation.TweenAlpha(0, kSeconds).Then([this] { starsProgressAnimation.SetActive(false); });
}

void StarMeter::SetStarsAnimation(int count, bool isStart) {
    const int stars = StarsFor(count);
    const std::string idle = stars == 0 ? "Idle" : fmt::format("{0}_star_idle", stars);
    if (isStart) return starsProgressAnimation.Loop(idle);
    // Only the pair that crosses a star's threshold is greeted: a count of 5 compares the stars
    // for 5 and for 4. This relies on pairs being added one at a time.
    if (stars == StarsFor(count - 1)) return;

    starsProgressAnimation.Play(fmt::format("{0}_star_animation", stars));
    starsProgressAnimation.QueueLoop(idle);
    PlaySound(&SoundManager::getStarSound);
}

}  // namespace lumarix
