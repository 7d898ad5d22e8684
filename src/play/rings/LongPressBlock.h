#pragma once

#include "engine/scene/Component.h"
#include "play/rings/CellFace.h"

namespace lumarix {

/// The enlarged copy of the cell that a finger rests on.
class LongPressBlock final : public Component {
public:
    explicit LongPressBlock(Node& parent) : Component("LongPressBlock", parent) {}

    void GrowFrom(const Node& cell, const CellFace& original);
    void ShrinkInto(const Node& cell);
    void Hide();

private:
    CellFace face{*this};
};

}  // namespace lumarix
