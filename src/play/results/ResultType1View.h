#pragma once

#include "core/model/TaskInfo.h"
#include "events/gifts/GiftBox.h"
#include "shell/views/ResultPanelAnimations.h"
#include "shell/views/View.h"

namespace lumarix {

/// The result of a main level: its stars, their flight into the gift box, and the way on.
class ResultType1View final : public View {
public:
    ResultType1View();

    void ShowView(int correctAnswersAmount, const TaskInfo& taskInfo);
    /// At 0 it steps behind the level screen, so that a unique level can be played while it waits.
    void SetCanvasSortOrder(int sortOrder) { SetLayer(sortOrder > 0 ? Layer::Result : Layer::Detail); }

    /// What follows once the screen has closed by Continue.
    Action OnPanelHidedCallback;

private:
    enum class Outcome { Lost, Win, MaxResult };

    void ResetStarAnimators();
    void ShowLook(Outcome outcome);
    void SetStarsImages(Outcome outcome);
    void ShowButtons(Outcome outcome);
    void ShowMascot(bool isLost);
    void CollectStars(bool isWin);
    /// Gives the box that so many stars are filling.
    GiftBox ShowGiftProgress(int stars);
    void UpdateProgressBar();
    void OpenGiftBox(const GiftBox& box);
    void CloseView(Action onCompleteAction = {});

    void OnClickContinueButton();
    void OnClickRetryButton();
    void OnClickSkipButton();
    void Rate(LevelPassedState opinion);
    Action Replay() const;

    const ResultPanel panel{*this};
    Label& levelDesctiption = Find("levelDesctiption");
    Label& answersAmount = Find("answersAmount");
    Image& bgImage = Find("bgImage");
    Plate& feedBackPanelImage = Find("feedBackPanelImage");
    Rig& sagewickAnimation = Find("sagewickAnimation");
    Button& continueButton = Find("continueButton");
    Button& retryButton = Find("retryButton");
    Button& retryBigButton = Find("retryBigButton");
    Button& skipButton = Find("skipButton");
    Node& likesBlock = Find("likesBlock");
    CanvasGroup& getLikeBlock = Find("getLikeBlock");
    Node& giftBarImage = Find("giftBarImage");

    TaskInfo currentTaskInfo;
};

}  // namespace lumarix
