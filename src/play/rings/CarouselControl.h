#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Time.h"
#include "play/rings/CarouselItem.h"

namespace lumarix {

/// A ring of cells that the player turns. The cell it brings to the bottom is its current one.
class CarouselControl final : public Owner {
public:
    /// A ring in the layout of a view, whose items' names start with `name`.
    CarouselControl(const Component& view, const std::string& name);

    /// Deals the values out over new cells, in random order.
    void Init(const std::vector<std::string>& keyValues, TaskType taskType, const CellContext& context, bool isInner);
    void ClearCarousel();

    /// Does nothing for no cell.
    void SelectItem(CarouselItem* carouselItem, bool isByClick);
    void SelectCarouselItemNotMarkedAsAnsweredRight() { SelectNextUnanswered(false); }
    void SelectCarouselItemNotMarkedAsAnsweredLeft() { SelectNextUnanswered(true); }
    void SelectNextUnanswered(bool isClockwise);

    /// Keeps the next selections quiet for a moment.
    void SetMusicLockState(bool state);
    /// An animated ring is silent, and its turns take so long that it all but stands still. Released, it turns at its
    /// own pace again with the time it has eased so far, and so lands within a few frames.
    void SetControledByAnimation(bool isControled);
    /// Its own pace back, for a ring that is left silent until the next entry hands it to the player.
    void RestoreDuration() { duration = ownDuration; }
    void SetupEnergyOnCarousel();

    CarouselItem* GetCarouselItemForShowAnim() const { return Neighbour(-kPlacesAcross); }
    CarouselItem* GetCarouselItemForHideAnim() const { return Neighbour(kPlacesAcross); }
    CarouselItem* GetCarouselItemForLongPressTutorial() const { return Neighbour(-1); }
    /// The first cell with that value which is not yet right, if any.
    CarouselItem* FindOpen(const std::string& keyValue) const;
    int AmountOfCorrectAnswers() const;

    Node& rectTransform;
    /// The part that turns: it carries the cells, and takes the presses between them.
    PointerArea& rotationParent;

    std::vector<std::unique_ptr<CarouselItem>> CarouselItems;
    CarouselItem* CurrentItem = nullptr;
    CarouselItem* FirstItem = nullptr;  ///< Holds the first of the values it was given.
    bool IsRotating = false;
    bool isLastScrollClockwise = false;
    Instant lastActiveDateTime;

    Event<> OnSelectedNewItem;
    /// A finger has let go of the ring after moving it.
    Event<> OnTurnedByPlayer;

private:
    static constexpr int kPlacesAcross = 4;

    struct Track final : InputArea {
        using InputArea::InputArea;
    };

    void Listen(InputArea& area);
    void OnItemDown(Vec2 position);
    void OnItemDragged(Vec2 position);
    void OnItemUp() { SettleOnNearest(-1); }
    void OnItemSwiped() { SettleOnNearest(IndexOf(CurrentItem)); }
    void OnItemClicked(CarouselItem& clickedItem) { SelectByFinger(&clickedItem, true); }
    void SettleOnNearest(int leftOut);
    void SelectByFinger(CarouselItem* cell, bool isByClick);

    int IndexOf(const CarouselItem* cell) const;
    void EvenOutTexts() const;
    CarouselItem* Neighbour(int places) const;
    void SetGoalAngle(double angle);
    void SetRotation(double angle);
    void PlaySelectSound();
    Routine ClickRoutine();
    Routine RotationUpdateRoutine();

    Node& dottedLine;
    Node& carouselItemTemplate;
    Track track{rotationParent};
    /// From the layout: how a turn eases, over how many seconds, and how near its goal it rests.
    const std::vector<Vec2> moveCurve;
    const double ownDuration;
    const double thresholdRotation;
    double duration = ownDuration;

    double currentAngle = 0;
    double goalAngle = 0;
    double timeLerped = 0;
    double grabAngle = 0;  ///< The ring's rotation less the finger's angle, which a drag keeps constant.
    bool wasDragged = false;
    bool isControledByAnimation = false;
    bool lockAudio = false;
    RoutineHandle handleClickRoutine{Segment::Update, Overlap::Replace};
    RoutineHandle handleRotationUpdateRoutine{Segment::Fixed, Overlap::Replace};
};

}  // namespace lumarix
