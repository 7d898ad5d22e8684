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
