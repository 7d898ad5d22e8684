/*
 * Draws the wheel's side of a spin: it turns, lights up and plays clips for a prize, but neither
 * chooses nor pays one. The caller passes in the segment and the prizes. Rotate runs until the
 * wheel has stopped, Celebrate then plays the win, and HideAmount, ShowAmounts and FadeInAmount in
 * that order swap a segment's number for a new one. Swaying and turning both set the wheel's
 * angle, so StopSway has to come before Rotate.
 */
#include "events/wheel/FortuneWheel.h"

#include <fmt/format.h>

#include "engine/Clock.h"
#include "events/wheel/WheelSpin.h"

namespace lumarix {
namespace {

constexpr double kSwayDegrees = 5;
constexpr double kSwaySeconds = 1;
constexpr double kAmountFadeDelay = 0.8;
constexpr double kAmountFadeSeconds = 0.25;

struct PrizeClips {
    const char* reward;
    std::string wheel;
};

// For coins in segment 3 the wheel clip is "03-gold". The multiplier and the extra level have
// fixed clip names, whatever the segment.
PrizeClips ClipsOf(const Revard& revard, int segment) {
    const auto onWheel = [segment](const char* kind) { return fmt::format("0{0}-{1}", segment, kind); };
    switch (revard.type) {
        case RevardType::coin:
            return {revard.maxCoins ? "reward_5_coins2" : "reward_1_coin", onWheel("gold")};
        case RevardType::hint:
            return {"reward_hint", onWheel("hint")};
        case RevardType::heart:
            return {"reward_lives", onWheel("heart")};
        case RevardType::multiplier:
            return {"reward_2x_wheel", "08-x2win"};
        case RevardType::extraLevel:
            break;
    }
    return {"reward_unique_lvl", "01_PROlevel"};
}

// Segment 3 gives "Win_segment_03", or "WinX2_segment_03" when rewards are doubled.
std::string BorderClip(int segment, bool isDoubled) {
    if (segment == kMultiplierSegment) return "WinX2";
    return fmt::format("{0}_segment_0{1}", isDoubled ? "WinX2" : "Win", segment);
}

}  // namespace

FortuneWheel::FortuneWheel(Node& parent) : Component("FortuneWheel", parent) {}

void FortuneWheel::Reset() {
    StopSway();
    wheel.SetAngle(0);
    wheelAnimation.Loop("Idle");
    goldenBorderAnimation.Loop("Idle");
    rewardsAnimation.ClearTracks();
    for (Label* text : amountTexts) {
        text->StopTweens();
        text->SetAlpha(1);
    }
}

void FortuneWheel::ShowAmounts(const WheelPrizes& prizes) {
    for (int segment = 0; segment < kWheelSegments; ++segment) {
        const int amount = prizes.revards[segment].amount;
        amountTexts[segment]->SetText(amount > 0 ? std::to_string(amount) : "");
    }
}

void FortuneWheel::LightUp() { wheelFrameAnimation.Loop("Idle"); }

void FortuneWheel::LightsOut() { wheelFrameAnimation.Play("Spin_end"); }

void FortuneWheel::QueueLightsOut() { wheelFrameAnimation.Queue("Spin_end"); }

void FortuneWheel::StartSway() {
    StopSway();
    const double rest = wheel.Angle();
    // The first half-swing covers 5 degrees in half a second; from there the wheel goes back and
    // forth over the 10 degrees between the two sides, a second each way.
    wheel.TweenAngle(rest + kSwayDegrees, kSwaySeconds / 2).Then([this, rest] {
        wheel.TweenAngle(rest - kSwayDegrees, kSwaySeconds).Eased(Ease::InOutSine).Yoyo();
    });
}

void FortuneWheel::StopSway() { wheel.StopTweens(); }

Routine FortuneWheel::Rotate(int segment) {
    wheelFrameAnimation.Loop("Spin");
    const WheelSpin spin(wheel.Angle(), segment);
    for (double elapsed = 0; elapsed < spin.Length();) {
        co_await NextFrame();
        // The last frame may carry `elapsed` past the spin's length, so AngleAt can get a slightly
        // larger time.
        elapsed += Clock::DeltaTime();
        wheel.SetAngle(spin.AngleAt(elapsed));
    }
}

void FortuneWheel::Celebrate(int segment, const WheelPrizes& prizes) {
    const bool isDoubled = prizes.isDoubleReward;
    const PrizeClips clips = ClipsOf(prizes.revards[segment], segment);
    wheelFrameAnimation.Play(isDoubled ? "WinX2" : "Win");
    wheelFrameAnimation.QueueLoop("Idle");
    goldenBorderAnimation.Play(BorderClip(segment, isDoubled));
    // Winning the multiplier itself also leaves the border in its doubled idle, though isDoubled
    // is still false for that win.
    goldenBorderAnimation.QueueLoop(isDoubled || segment == kMultiplierSegment ? "WinX2_idle" : "Idle");
    wheelAnimation.Play(clips.wheel);
    wheelAnimation.QueueLoop("Idle");
    rewardsAnimation.Play(clips.reward);
}

void FortuneWheel::HideAmount(int segment) { amountTexts[segment]->SetAlpha(0); }

void FortuneWheel::FadeInAmount(int segment) {
    amountTexts[segment]->TweenAlpha(1, kAmountFadeSeconds).Delay(kAmountFadeDelay);
}

}  // namespace lumarix
