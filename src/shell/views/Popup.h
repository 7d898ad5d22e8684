#pragma once

#include "shell/views/View.h"

namespace lumarix {

/// A view on a frame that opens over the others, and is hidden whenever the views are built.
class Popup : public View {
public:
    void Construct() override;

    Node& frame = Find("frame");

    /// Whether this popup's card steps aside while `front` is open over it: only a sheet under a sheet does.
    bool GivesWayTo(const Popup& front) const;

protected:
    using View::View;

    /// Each open card that gives way to one in front of it steps aside. The first is called as a popup opens, the
    /// second as it closes.
    void CoverTheOneBeneath();
    void UncoverTheOneBeneath();

    /// Makes the frame just tall enough for a list that hangs from its top.
    void FitFrameTo(const Node& list, double roomBelow = 110) {
        frame.SetHeight(-list.Position().y + list.Size().y + roomBelow);
    }

private:
    bool IsSheet() const;
    static void ShowTheCardsInSight(std::vector<Popup*>& open);
    void StepAside(bool isCovered);

    bool isAside = false;
};

/// A popup whose two side panels slide in while its frame grows.
class SplitPopup : public Popup {
public:
    void CloseView(Action onComplete = {}) { Close({}, std::move(onComplete)); }

protected:
    explicit SplitPopup(std::string_view layout, Layer layer = Layer::Popup) : Popup(layout, layer) {}

    void Open(Action onAnimation = {}, Action onComplete = {});
    void Close(Action onAnimation, Action onComplete);

private:
    Node& leftPart = Find("leftPart");
    Node& rightPart = Find("rightPart");
};

/// A popup over a dimmed screen, whose frame either springs up or fades in.
class BlurPopup : public Popup {
public:
    void CloseView(Action onComplete = {}) { Close({}, std::move(onComplete)); }

protected:
    enum class Entrance { Scale, Fade };

    BlurPopup(std::string_view layout, Entrance entrance, Layer layer = Layer::Popup)
        : Popup(layout, layer), withScale(entrance == Entrance::Scale) {}

    void Open(Action onAnimation = {}, Action onComplete = {});
    void Close(Action onAnimation, Action onComplete);

    /// Until it takes taps.
    double showDuration = 0.5;
    double closeDelay = 0;
    bool staysActiveWhenClosed = false;

private:
    const bool withScale;
};

}  // namespace lumarix
