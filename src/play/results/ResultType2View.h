#pragma once

#include "play/results/SeriesResultView.h"

namespace lumarix {

/// The result of a category level, with the five marks of its series and the gift at their end.
class ResultType2View final : public SeriesResultView {
public:
    ResultType2View();

    void ShowView(int eventIndex, int countOfCorrectAnswers);

private:
    void Prepare() override;
    Tween Reveal() override;
    void Finish() override;

    void SetLevelsState();
    bool IsCategoryComplete() const;
    void OnClickContinueButton();
    void CompleteSeries();

    Image& giftImage = Find("giftImage");
    Node& eventLevelsBlockRect = Find("eventLevelsBlockRect");
    const std::vector<Node*> eventLevels = FindAll("eventLevel");
    const std::vector<Node*> completeImages = FindAll("completeImage");

    int currentEventIndex = 0;
    bool isWin = false;
};

}  // namespace lumarix
