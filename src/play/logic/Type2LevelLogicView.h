#pragma once

#include "play/logic/LivesLevelLogicView.h"

namespace lumarix {

/// A level of a category: lives for this play only, and a win counts towards the category.
class Type2LevelLogicView final : public LivesLevelLogicView {
public:
    explicit Type2LevelLogicView(GameView& gameView);

private:
    void OnSetUp() override { PrepareHealth(); }
    void RecordResult(const std::vector<int>& indexesOfCorrectAnswers) override;
    void ShowResult() override;

    void PrepareHealth() { SetHealth(currentCardModel.Hearts); }
    void OnGameFinished(int currentEventIndex);
};

}  // namespace lumarix
