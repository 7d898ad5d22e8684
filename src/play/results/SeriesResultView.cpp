/*
 * Runs the entrance and the exit that the series results share. Open sets the texts and passes
 * EnterRoutine to the view animation; the routine puts the parts in their starting state, then
 * plays its steps in turn and calls the hooks of the derived view between them. CloseView moves
 * the button away, and the next entrance puts it back.
 */
#include "play/results/SeriesResultView.h"

#include <fmt/core.h>

#include "core/flow/GameConfig.h"
#include "shell/localization/LocalizationController.h"
#include "shell/views/Animations.h"

namespace lumarix {
namespace {

constexpr double kSecondsUntilTaps = 2.2;
constexpr double kCloseDelay = 0.2;
constexpr double kStepSeconds = 0.4;
constexpr double kQuickSeconds = 0.3;
constexpr double kPrizeDelay = 0.9;
constexpr double kPictureDrop = 150;
constexpr double kExitDrop = 1000;

}  // namespace

using enum LocalizationKeys;

SeriesResultView::SeriesResultView(std::string_view layout, double buttonRise)
    : View(layout, Layer::Result), buttonRise(buttonRise) {}

void SeriesResultView::Open(int levelNumber, bool isWin) {
    titleText.SetText(fmt::format("{0} {1}", Translate(Title_ResultType2View), levelNumber));
    completeText.SetText(Translate(isWin ? CompleteTitle_ResultType2View : IncompleteTitle_ResultType2View));
    Animations::ShowViewAnimation(
        container, [this] { entrance.Start(EnterRoutine()); }, {}, kSecondsUntilTaps, 0);
}

Routine SeriesResultView::EnterRoutine() {
    mainBlockRect.SetScale(0);
    mainImage.SetY(pictureY + kPictureDrop);
    continueButtonRect.SetY(buttonY - buttonRise);
    Prepare();

    co_await mainBlockRect.TweenScale(1, kStepSeconds);
    co_await mainImage.TweenY(pictureY, kQuickSeconds).Eased(Ease::OutBack);
    // Only the tween that Reveal returns is waited for. Both derived views give a prize tween of
    // 0.9 + 0.3 seconds, so the button starts to rise about 0.4 + 0.3 + 1.2 = 1.9 seconds into the
    // routine.
    co_await Reveal();

    completeText.TweenColor(ToColor(GameConfig::Instance->Config.textWhiteColor), kStepSeconds).Eased(Ease::Linear);
    continueButtonRect.TweenY(buttonY, kStepSeconds).Eased(Ease::OutBack);
    Finish();
}

void SeriesResultView::CloseView() {
    Animations::CloseViewAnimation(container, {}, {}, kCloseDelay);
    DropOut(continueButtonRect);
    mainBlockRect.TweenScale(0, kQuickSeconds).Eased(Ease::Linear);
}

void SeriesResultView::DropOut(Node& block) {
    // An entrance tween still under way would otherwise go on setting the height against the drop.
    block.StopTweens();
    block.TweenY(block.Position().y - kExitDrop, kQuickSeconds).Eased(Ease::Linear);
}

void SeriesResultView::HidePrize(Node& prize) {
    prize.SetScale(0);
    prize.SetAngle(180);
}

Tween SeriesResultView::SpinInPrize(Node& prize, double scale) {
    prize.TweenAngle(0, kQuickSeconds).Eased(Ease::OutBack).Delay(kPrizeDelay);
    return prize.TweenScale(scale, kQuickSeconds).Eased(Ease::OutBack).Delay(kPrizeDelay);
}

Color SeriesResultView::ToColor(const Color32& color) { return Color::Bytes(color.r, color.g, color.b, color.a); }

}  // namespace lumarix
