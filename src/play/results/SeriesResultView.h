#pragma once

#include "shell/views/View.h"

namespace lumarix {

struct Color32;

/// The result of a level that is one of a series, a category's or a calendar event's. It makes the entrance and the
/// exit that both share.
class SeriesResultView : public View {
public:
    void CloseView();

protected:
    /// The continue button rises by `buttonRise` to its place in the layout.
    SeriesResultView(std::string_view layout, double buttonRise);

    void Open(int levelNumber, bool isWin);

    /// The three moments of the entrance that differ. `Reveal` gives its last tween.
    virtual void Prepare() = 0;
    virtual Tween Reveal() = 0;
    virtual void Finish() = 0;

    static void HidePrize(Node& prize);
    static Tween SpinInPrize(Node& prize, double scale);
    static void DropOut(Node& block);
    static Color ToColor(const Color32& color);

    Label& completeText = Find("completeText");
    Image& mainImage = Find("mainImage");

private:
    Routine EnterRoutine();

    const double buttonRise;
    Label& titleText = Find("titleText");
    Node& mainBlockRect = Find("mainBlockRect");
    Node& continueButtonRect = Find("continueButtonRect");
    const double pictureY = mainImage.Position().y;
    const double buttonY = continueButtonRect.Position().y;
    RoutineHandle entrance{Segment::Update, Overlap::Replace};
};

}  // namespace lumarix
