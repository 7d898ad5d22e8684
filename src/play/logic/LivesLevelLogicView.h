#pragma once

#include "play/logic/LevelLogicView.h"

namespace lumarix {

/// A play type in which a mistake costs a life, and more lives are on offer when the last one goes.
class LivesLevelLogicView : public LevelLogicView {
public:
    void AddHeart(int heartAmount) override;

    int currentHealth = 0;

protected:
    using LevelLogicView::LevelLogicView;

    void SetHealth(int health);
    /// Writes down the life just lost, for a play type whose lives outlast the play.
    virtual void SaveLostLife() {}

private:
    void ReduceHealth() final;
    void UIUpdateHealthCounter();

    Rig& heart = Find("heart");
};

}  // namespace lumarix
