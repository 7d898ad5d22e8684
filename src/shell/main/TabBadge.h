#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Items.h"

namespace lumarix {

/// The red count on a tab, which says that something waits there.
class TabBadge {
public:
    TabBadge(const Component& view, const std::string& name);

    void Show(int amount, bool isAllowed = true);
    void Bounce();

private:
    Rig& animation;
    Label& amountText;
};

}  // namespace lumarix
