/*
 * Keeps a two-state switch, its look and its listener in step: taps and the initial position both
 * pass through Set.
 */
#include "shell/settings/SwitchHandler.h"

namespace lumarix {
namespace {

// The knob rests at -56 when off and at 56 when on, so it slides 112 units.
constexpr double kKnobTravel = 56;
constexpr double kSlideSeconds = 0.18;

}  // namespace

SwitchHandler::SwitchHandler(Node& parent, SwitchType switchType) : Component("SwitchHandler", parent) {
    HANDLE(OnToogleButtonClick);
    SetControlIndex(static_cast<int>(switchType));
}

void SwitchHandler::Construct(bool isEnabled) {
    Set(isEnabled);
    // Set has just started the slide; completing it puts the knob at its end at once.
    circleImage.CompleteTweens();
}

void SwitchHandler::OnToogleButtonClick() { Set(!IsEnabled); }

void SwitchHandler::Set(bool isEnabled) {
    IsEnabled = isEnabled;
    // IsEnabled is already new here, so a listener that reads it sees the same value as its
    // argument.
    if (Toogled) Toogled(isEnabled);
    VisualUpdate();
}

void SwitchHandler::VisualUpdate() {
    const int look = IsEnabled ? 1 : 0;
    backgroundImage.SetLook(look);
    circleImage.SetLook(look);
    circleImage.StopTweens();
    circleImage.TweenX(IsEnabled ? kKnobTravel : -kKnobTravel, kSlideSeconds);
}

}  // namespace lumarix
