/*
 * Handles presses on a button: going down shrinks it, and a release over it runs the detour or
 * else the bound handler with `argument`. `ShownScale` and `ShownAlpha` feed the effects into its
 * look.
 */
#include "engine/scene/Button.h"

#include "engine/Log.h"

namespace lumarix {
namespace {

constexpr double kPressedScale = 0.93;
constexpr double kDipSeconds = 0.08;
constexpr double kDimmedAlpha = 0.5;

}  // namespace

void Button::Bind(std::string_view componentName, std::function<void(int)> action) {
    component = componentName;
    onClick = std::move(action);
}

std::string Button::ControlName() const {
    // A negative argument adds no suffix, so -1 gives just "LevelIcon.Click".
    return fmt::format("{0}.{1}{2}", component, Handler(), argument < 0 ? "" : fmt::format(":{0}", argument));
}

void Button::OnPointerDown(const PointerEvent&) {
    if (dips) DipTo(kPressedScale);
}

void Button::OnPointerUp(const PointerEvent&, bool isStillOver) {
    DipTo(1);
    if (!isStillOver) return;
    if (detour)
        Invoke(detour);
    else
        Click();
}

void Button::Click() const {
    // A copy, since a handler may destroy the component its button belongs to.
    if (const auto action = onClick) action(argument);
}

double Button::ShownAlpha() const { return Alpha() * (dims && !interactable ? kDimmedAlpha : 1); }

void Button::DipTo(double scale) {
    // Two tweens must not both write `dip`. The new one starts from the current value, so a quick
    // tap turns round without a jump.
    spring.StopTweens();
    spring.Animate(kDipSeconds, [this, from = dip, scale](double t) { dip = Lerp(from, scale, t); }).Unscaled();
}

}  // namespace lumarix
