#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Items.h"

namespace lumarix {

/// The dial between the rings, which lights one step for each pair found.
class AnswersProgress {
public:
    explicit AnswersProgress(const Component& view)
        : block(view.Find("progressBlock")),
          answersProgressBarAnimation(view.Find("answersProgressBarAnimation")),
          amount(view.Find("progressAmount")) {}

    /// Shows the count as it stands when `isStart`, and as the step just taken otherwise.
    void OnAnswersAnimation(int count, bool isStart);
    void Hide();

private:
    Node& block;
    Rig& answersProgressBarAnimation;
    Label& amount;
};

}  // namespace lumarix
