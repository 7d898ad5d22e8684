/*
 * Adds a progress bar, a medal and a cup to the shared series result by filling in the three hooks
 * of its entrance, which rely on what ShowView has stored before.
 */
#pragma once

#include "play/results/SeriesResultView.h"

namespace lumarix {

/// The result of a calendar-event level, with the way to the event's medal and cup.
class ResultType3View final : public SeriesResultView {
public:
    ResultType3View();

    void ShowView(int calendarEventIndex, int countOfCorrectAnswers);

private:
    void Prepare() override;
    Tween Reveal() override;
    void Finish() override;

    void SetupView();
    void PlayConfettiAnimation() { confettiAnimation.Play("Explosion"); }
    void OnClickContinueButton();
    void GoOnAfterWin(int eventId) const;
    void GoOnAfterLoss() const;

    Image& backgroundImage = Find("backgroundImage");
    Image& cupImage = Find("cupImage");
    Image& medalImage = Find("medalImage");
    Node& progressBlockRect = Find("progressBlockRect");
    Label& progressAmountText = Find("progressAmountText");
    Image& fillImage = Find("fillImage");
    Rig& confettiAnimation = Find("confettiAnimation");
    // Keeps the height given by the layout. It must stay declared after progressBlockRect, because
    // members are initialised in the order of their declaration.
    const double progressY = progressBlockRect.Position().y;

    int currentCalendarEventLevelIndex = 0;
    bool isWin = false;
};

}  // namespace lumarix
