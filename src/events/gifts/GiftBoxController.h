#pragma once

#include "engine/Singleton.h"
#include "events/gifts/GiftBox.h"

namespace lumarix {

/// Knows the chain of gift boxes. No box is ever stored: the current one follows from the star total.
class GiftBoxController : public Singleton<GiftBoxController> {
public:
    GiftBox GetCurrentGiftBox(int currentStars) const;
    GiftBox GetGiftBoxForCategories() const;
};

}  // namespace lumarix
