#pragma once

#include <array>
#include <memory>

#include "core/model/LevelType.h"
#include "engine/Audio.h"
#include "play/rings/AnswerTools.h"
#include "shell/views/View.h"

namespace lumarix {

class Image;
class LevelLogicView;
class LongPressBlock;
class Tutorial;
class Type1LevelLogicView;
class Type2LevelLogicView;
class Type3LevelLogicView;
struct CardModelData;
struct Task;
struct TaskInfo;

/// The level screen. It holds the three play types and shows one at a time, over its background and under its tutorial.
class GameView final : public View {
public:
    GameView();
    ~GameView() override;

    void Construct() override;

    void SetupLevelView(LevelType levelType, const Task& task, const TaskInfo& taskInfo,
                        const CardModelData& cardModel);
    void ShowView(bool withBackgroundAnimation);
    /// With `onlyGameViewContainer` the level has already flown out, and only the background is left to fade.
    void CloseView(bool onlyGameViewContainer, Action action = {});
    /// On a hidden screen `action` does not run.
    void CloseViewIfActive(bool onlyGameViewContainer, Action action = {});

    // These reach the play type of the level set up last, also once the screen is hidden.
    LevelLogicView& CurrentLogic() const;
    void AddHeart(int heartAmount);
    void OnSkipQuestion();
    void FinishQuestion();

    const AnswerTools answerTools;
    const AudioClip wrongAnswerSound = AudioClip::Load("Sounds/wrongAnswerSound");
    const AudioClip rightAnswerSound = AudioClip::Load("Sounds/rightAnswerSound");
    const std::unique_ptr<LongPressBlock> longPressBlock;
    const std::unique_ptr<Type1LevelLogicView> type1LevelLogic;
    const std::unique_ptr<Type2LevelLogicView> type2LevelLogic;
    const std::unique_ptr<Type3LevelLogicView> type3LevelLogic;
    const std::unique_ptr<Tutorial> tutorial;
    LevelType currentLevelType = LevelType::Type1;

private:
    std::array<LevelLogicView*, 3> Logics() const;
    void SetBackground(LevelType levelType, bool isPro);
    void SetBackgroundAtOnce(const Sprite& sprite);
    const Sprite& DrawBackground();
    void SetupMainLevel(const Task& task);
    void CheckTutorial(const TaskInfo& taskInfo);
    void OnLevelLeft();

    Image& background = Find("background");
    Image& backgroundHelperImage = Find("backgroundHelperImage");
    int lastRND = 0;
    Tween tutorialCheck;
    Tween audioSkipQuestion;
};

}  // namespace lumarix
