#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/model/TaskType.h"
#include "engine/Audio.h"
#include "engine/scene/Component.h"
#include "play/rings/AnswerTools.h"
#include "play/rings/CellFace.h"
#include "play/rings/InputArea.h"

namespace lumarix {

class LongPressBlock;

/// What the cells of both rings take from their level.
struct CellContext {
    std::string taskId;
    CellSkin skin;
    LongPressBlock* longPressBlock = nullptr;
};

/// One title or one answer on a ring: a text, a picture or a sound.
class CarouselItem final : public Component, public InputArea {
public:
    CarouselItem(Node& ring, double diameter);

    void Init(const std::string& keyValue, TaskType taskType, const CellContext& context, bool isInner);

    /// Redraws it at rest: in the look of its state, silent and not enlarged.
    void UpdateCarouselItem();
    void MarkAsDefault();
    void MarkAsTrue();
    void MarkAsWrong();
    /// Without a shake, and not shown until the next redraw.
    void SetWrong() { answerType = AnswerType::Wrong; }
    void MarkAsSelected();
    /// The flourish of a pair that has just been found.
    void Celebrate();

    void SetupEnergy() { energyObject.SetActive(true); }
    void RemoveEnergy() { energyObject.SetActive(false); }
    bool IsEnergy() const { return energyObject.IsActive(); }

    void ScaleUpLongPressBlock() const;
    void ScaleDownLongPressBlock() const;

    /// The size its text is drawn at, when it shows one.
    std::optional<double> TextSize() const;
    /// Lets its text grow no larger than that.
    void LimitTextSize(double size) const;

    bool IsRight() const { return answerType == AnswerType::Right; }
    bool IsWrong() const { return answerType == AnswerType::Wrong; }
    bool HasRefused(const std::string& answer) const;

    std::string KeyValue;  ///< As the level file has it, blanks and all.
    ItemType itemType = ItemType::Text;
    AnswerType answerType = AnswerType::Default;
    std::vector<std::string> WrongAnswers;  ///< Already tried for this title.

private:
    void SetupImage();
    void SetupSound();
    void ChangeStateAnim(AnswerType state, bool withShake);
    void DoSelect(bool isSelect);
    void StopAudioAnim();
    static Routine LatePlaySelectedSoundRoutine(CarouselItem* cell, Lifetime life);
    void OnLongPress() override;
    void OnPressEnded() override { ScaleDownLongPressBlock(); }

    CellFace face{*this};
    Rig& soundAnimation = Find("soundAnimation");
    Node& rightMark = Find("rightMark");
    Node& wrongMark = Find("wrongMark");
    Node& halo = Find("halo");
    Node& energyObject = Find("energyObject");

    CellContext context;
    AudioClip audioClip;
    bool isSelected = false;
    RoutineHandle handleMediaFromPersistentData;
};

}  // namespace lumarix
