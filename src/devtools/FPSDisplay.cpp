/*
 * Averages the frame time and prints it once a frame, in a routine that runs only while the
 * display is switched on.
 */
#include "devtools/FPSDisplay.h"

#include <fmt/core.h>

#include "engine/Clock.h"
#include "engine/scene/Stage.h"
#include "shell/views/View.h"

namespace lumarix {

FPSDisplay::FPSDisplay() : Component("FPSDisplay", Stage::Instance->Canvas()) {
    Root().SetSortingOrder(static_cast<int>(Layer::Overlay));
}

void FPSDisplay::SetActive(bool isActive) {
    Root().SetActive(isActive);
    if (isActive)
        updating.Start(UpdateRoutine());
    else
        updating.Kill();
}

Routine FPSDisplay::UpdateRoutine() {
    constexpr double kSmoothing = 0.1;
    while (true) {
        // Moves a tenth of the way to the newest frame: after a steady 10 ms, one frame of 50 ms
        // shows as 14 ms.
        deltaTime = Lerp(deltaTime, Clock::UnscaledDeltaTime(), kSmoothing);
        fpsText.SetText(fmt::format("{0:.1f} ms ({1:.0f} fps)", deltaTime * 1000, 1 / deltaTime));
        co_await NextFrame();
    }
}

}  // namespace lumarix
