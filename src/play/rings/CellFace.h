#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Items.h"

namespace lumarix {

/// The disc of a cell with the text or the picture on it, which the enlarged copy of a cell shares.
struct CellFace {
    explicit CellFace(const Component& owner)
        : disc(owner.Find("disc")),
          description(owner.Find("description")),
          mask(owner.Find("mask")),
          underMaskImage(owner.Find("underMaskImage")),
          border(owner.Find("border")) {}

    /// The inner edge of the rim in the art of every face, in shares of the cell's width: its half width and half
    /// height, and how far its middle lies above the cell's.
    static constexpr Vec2 kRimHalfSize{0.455, 0.447};
    static constexpr double kRimRise = 0.0176;
    /// The air that text keeps from the rim, in canvas units.
    static constexpr double kRimMargin = 5;
    /// A word that cannot break may shrink below the smallest size of other text, since it cannot leave its cell.
    static constexpr double kSmallestText = 20;

    /// Gives the text the room inside the rim of a cell that wide.
    void KeepTextInsideRim(double diameter) const {
        description.SetSize(kRimHalfSize * (2 * diameter) - Vec2{2 * kRimMargin, 2 * kRimMargin});
        description.SetPosition({0, kRimRise * diameter});
        description.SetSmallest(kSmallestText);
    }

    void ShowPicture(bool isPicture) const {
        description.SetActive(!isPicture);
        mask.SetActive(isPicture);
        border.SetActive(isPicture);
    }

    Image& disc;
    Label& description;
    Image& mask;
    Image& underMaskImage;
    Image& border;
};

}  // namespace lumarix
