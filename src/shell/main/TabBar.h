#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Items.h"
#include "shell/main/MainViewTab.h"

namespace lumarix {

/// The look of the four tabs: the chosen one has the highlight behind it and its icon raised.
class TabBar {
public:
    TabBar(const Component& view, MainViewTab first);

    void Select(MainViewTab tab);

private:
    Node& highlight;
    const std::vector<Node*> blocks;
    const std::vector<Node*> icons;
};

}  // namespace lumarix
