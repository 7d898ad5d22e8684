/*
 * Moves the highlight and raises one icon, at once for the first tab and with short tweens for
 * later choices.
 */
#include "shell/main/TabBar.h"

namespace lumarix {
namespace {

constexpr double switchTabAnimTime = 0.2;
constexpr double kRaisedY = 45;
constexpr double kRaisedScale = 1.1;

// Map gives 0 and Shop gives 3, so the view must list its blocks and icons in the order of the
// enum.
size_t IndexOf(MainViewTab tab) { return static_cast<size_t>(tab) - static_cast<size_t>(MainViewTab::Map); }

}  // namespace

TabBar::TabBar(const Component& view, MainViewTab first)
    : highlight(view.Find("tabHighlight")), blocks(view.FindAll("tabBlock")), icons(view.FindAll("tabIcon")) {
    icons[IndexOf(first)]->SetY(kRaisedY);
    icons[IndexOf(first)]->SetScale(kRaisedScale);
    highlight.SetX(blocks[IndexOf(first)]->Position().x);
}

void TabBar::Select(MainViewTab tab) {
    // Sends every icon to its place, so the bar needs no memory of which tab was chosen before.
    for (Node* icon : icons) {
        const bool isRaised = icon == icons[IndexOf(tab)];
        icon->StopTweens();  // after quick taps it may still be on its way in the other direction
        icon->TweenY(isRaised ? kRaisedY : 0, switchTabAnimTime).Eased(Ease::Linear);
        icon->TweenScale(isRaised ? kRaisedScale : 1, switchTabAnimTime).Eased(Ease::Linear);
    }
    highlight.StopTweens();
    highlight.TweenX(blocks[IndexOf(tab)]->Position().x, switchTabAnimTime);
}

}  // namespace lumarix
