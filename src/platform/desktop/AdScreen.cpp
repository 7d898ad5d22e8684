/*
 * Shows a page over the game, counts down if the page has something to give for watching, and
 * reports when it is closed. Show pauses the game and starts Play, which runs until Close kills it
 * and lets the game go on.
 */
#include "platform/desktop/AdScreen.h"

#include <cmath>
#include <utility>

#include "engine/Clock.h"
#include "engine/scene/Stage.h"
#include "platform/Device.h"

namespace lumarix {
namespace {

constexpr int kOverEveryView = 100;
constexpr double kWatchSeconds = 5;

}  // namespace

AdScreen::AdScreen() : Component("AdScreen", Stage::Instance->Canvas()) {
    Root().SetSortingOrder(kOverEveryView);
    HANDLE(Click);
    HANDLE(Close);
}

void AdScreen::Show(Page shown) {
    page = std::move(shown);
    Find<Label>("title").SetText(page.title);
    Find<Label>("text").SetText(page.text);
    SetButtonText(page.buttonText);
    // A page without a reward still runs Play for the mascot, but its countdown stays hidden.
    countdown.SetActive(page.onWatched != nullptr);
    SetOpen(true);
    playing.Start(Play());
}

void AdScreen::SetButtonText(const std::string& text) {
    Find<Label>("buttonText").SetText(text);
    Find<Node>("button").SetActive(!text.empty());
}

void AdScreen::Close() {
    playing.Kill();
    // The game is running again before onClosed is called.
    SetOpen(false);
    Invoke(page.onClosed);
}

void AdScreen::SetOpen(bool isOpen) {
    Root().SetActive(isOpen);
    Clock::Instance->timeScale = isOpen ? 0 : 1;
    Device::Instance->PauseChanged(isOpen);
}

Routine AdScreen::Play() {
    Rig::Track& wave = *mascot.Current();  // the game's time stands still, so it is moved by hand
    for (double elapsed = 0;; elapsed += Clock::UnscaledDeltaTime()) {
        // The tolerance keeps a rounding error in the summed frame times from costing one more
        // frame.
        const bool isWatched = elapsed >= kWatchSeconds - kTimeTolerance;
        wave.time = std::fmod(elapsed, mascot.LengthOf(wave.clip));
        progress.SetFillAmount(std::min(1.0, elapsed / kWatchSeconds));
        // Rounded up, so the count reaches zero only at the end: after 1.2 seconds, 3.8 remain and
        // "4" is shown.
        secondsLeft.SetText(isWatched ? "" : std::to_string(std::lround(std::ceil(kWatchSeconds - elapsed))));
        watchedMark.SetActive(isWatched);
        // The loop goes on after the countdown, so the callback is taken out of the page to be
        // called only once.
        if (isWatched) Invoke(std::exchange(page.onWatched, {}));
        co_await NextFrame();
    }
}

}  // namespace lumarix
