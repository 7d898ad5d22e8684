/*
 * Shows or hides a tab's count and its animation as one.
 */
#include "shell/main/TabBadge.h"

namespace lumarix {

TabBadge::TabBadge(const Component& view, const std::string& name)
    : animation(view.Find(name + "Animation")), amountText(view.Find(name + "AmountText")) {}

// A positive amount still stays hidden when isAllowed is false, so 3 with false shows nothing.
void TabBadge::Show(int amount, bool isAllowed) {
    const bool isShown = amount > 0 && isAllowed;
    amountText.SetNumber(amount);
    amountText.SetActive(isShown);
    animation.SetActive(isShown);
}

void TabBadge::Bounce() {
    if (animation.IsActiveInHierarchy()) animation.Play("action");
}

}  // namespace lumarix
