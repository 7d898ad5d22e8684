/*
 * Turns a ring of answer cells under the player's finger and keeps one of them selected. Init
 * rebuilds the cells in random order around the centre, and touches on the track and on the cells
 * go to the same handlers. Drags and selections set goalAngle; a routine started in the
 * constructor moves currentAngle towards it frame by frame, and SetRotation applies each step to
 * the scene. SelectItem changes CurrentItem at once, while the ring may still be turning.
 */
#include "play/rings/CarouselControl.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <stdexcept>

#include <fmt/format.h>

#include "core/model/Task.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Strings.h"
#include "engine/scene/TextBlock.h"
#include "platform/Haptics.h"
#include "play/rings/RingAngles.h"
#include "shell/sound/SoundManager.h"

namespace lumarix {

namespace {

using namespace RingAngles;

constexpr double kAnimatedDuration = 700;
constexpr double kAudioLockSeconds = 0.3;

// An invalid QVariant would convert to 0 without a word, so an absent property stops the
// construction and names the ring.
QVariant LayoutValue(const Node& ring, const char* name) {
    const QVariant value = ring.property(name);
    if (!value.isValid())
        throw std::runtime_error(fmt::format("The ring {0} has no {1}", ring.objectName().toStdString(), name));
    return value;
}

std::vector<Vec2> CurveOf(const Node& ring) {
    std::vector<Vec2> curve;
    for (const QVariant& point : LayoutValue(ring, "moveCurve").toList())
        curve.push_back({point.toPointF().x(), point.toPointF().y()});
    if (curve.empty())
        throw std::runtime_error(fmt::format("The ring {0} has an empty moveCurve", ring.objectName().toStdString()));
    return curve;
}

}  // namespace

CarouselControl::CarouselControl(const Component& view, const std::string& name)
    : rectTransform(view.Find(name + "CarouselRect")),
      rotationParent(view.Find(name + "RotationParent")),
      lastActiveDateTime(Clock::Now()),
      dottedLine(view.Find(name + "DottedLine")),
      carouselItemTemplate(view.Find(name + "ItemTemplate")),
      moveCurve(CurveOf(rectTransform)),
      ownDuration(LayoutValue(rectTransform, "duration").toDouble()),
      thresholdRotation(LayoutValue(rectTransform, "thresholdRotation").toDouble()) {
    Listen(track);
    handleRotationUpdateRoutine.Start(RotationUpdateRoutine());
}

void CarouselControl::Init(const std::vector<std::string>& keyValues, TaskType taskType, const CellContext& context,
                           bool isInner) {
    // The old cells go first, because the angle of each new one is taken from the number of cells
    // already in the ring.
    ClearCarousel();
    std::vector<std::string> shuffled = keyValues;
    Random::Shuffle(shuffled);
    // The first value decides for the whole ring, and it must exist: keyValues may not be empty.
    // The shuffle works on a copy, so front() still gives that value below.
    const TaskType kind = Contains(keyValues.front(), kImageMarker) ? TaskType::Image : taskType;
    const double deltaAngle = StepBetween(std::ssize(keyValues));
    const double itemsOffset = carouselItemTemplate.Position().Length();

    for (const std::string& value : shuffled) {
        auto cell = std::make_unique<CarouselItem>(rotationParent, carouselItemTemplate.Size().x);
        cell->Root().SetPosition(PlaceAt(deltaAngle * std::ssize(CarouselItems), itemsOffset));
        cell->Init(value, kind, context, isInner);
        Listen(*cell);
        // The raw pointer stays good while the vector grows, because the cell itself lives on the
        // heap and only its owner is moved.
        cell->OnItemClicked.Subscribe(*this, [this, tapped = cell.get()] { OnItemClicked(*tapped); });
        if (value == keyValues.front()) FirstItem = cell.get();
        CarouselItems.push_back(std::move(cell));
    }
    EvenOutTexts();
    SetRotation(0);
    SelectItem(CarouselItems.front().get(), false);
    SetMusicLockState(true);
}

// A text shrinks only so far below the others before its words break; one that cannot break and must shrink further
// takes the whole ring down with it, so that no text looks much smaller than its neighbours.
void CarouselControl::EvenOutTexts() const {
    // The smallest text sets the limit for all. Were the floor 0.8, sizes of 30 and 20 would give
    // 20 / 0.8 = 25, of which 20 is just 80 percent. A ring without texts keeps the limit at
    // infinity.
    double largest = std::numeric_limits<double>::infinity();
    for (const auto& cell : CarouselItems)
        if (const std::optional<double> size = cell->TextSize())
            largest = std::min(largest, *size / TextBlock::kShrinkFloor);
    for (const auto& cell : CarouselItems) cell->LimitTextSize(largest);
}

void CarouselControl::ClearCarousel() {
    // Both pointers refer to cells that the vector owns, so they are cleared before the cells are
    // destroyed.
    CurrentItem = FirstItem = nullptr;
    CarouselItems.clear();
}

void CarouselControl::SelectItem(CarouselItem* carouselItem, bool isByClick) {
    if (!carouselItem) return;
    lastActiveDateTime = Clock::Now();

    // Read before SetGoalAngle replaces the goal: after a drag, the direction is that of the turn
    // under way, not of the short settling move that follows.
    const double lastTurn = goalAngle - currentAngle;
    // Turning the ring by the opposite of a cell's own angle brings that cell to angle zero, so a
    // cell at 90 needs the ring at -90.
    const double angle = -SignedAngle(carouselItem->Root().Position());
    SetGoalAngle(angle);
    Log::Info("SelectItem {0:g} ", angle);
    isLastScrollClockwise = (isByClick ? goalAngle - currentAngle : lastTurn) <= 0;

    CurrentItem = carouselItem;
    PlaySelectSound();
    CurrentItem->MarkAsSelected();
    OnSelectedNewItem();
    for (const auto& cell : CarouselItems)
        if (cell.get() != CurrentItem) cell->UpdateCarouselItem();
}

void CarouselControl::SelectNextUnanswered(bool isClockwise) {
    // Cells without an answer come first in the whole ring, and wrong ones are tried only when
    // none is left. While the current cell is not right, cells with its value are passed over, as
    // they would offer the same thing again. If nothing fits, the selection stays.
    for (const AnswerType wanted : {AnswerType::Default, AnswerType::Wrong}) {
        for (int places = 1; places <= std::ssize(CarouselItems); ++places) {
            CarouselItem* const cell = Neighbour(isClockwise ? places : -places);
            const bool isNews = CurrentItem->IsRight() || cell->KeyValue != CurrentItem->KeyValue;
            if (cell->answerType != wanted || !isNews) continue;
            SelectItem(cell, false);
            // SelectItem has just set this from the previous turn, so the direction asked for is
            // written after it.
            isLastScrollClockwise = isClockwise;
            return;
        }
    }
}

void CarouselControl::SetMusicLockState(bool state) {
    lockAudio = state;
    handleClickRoutine.Start(ClickRoutine());
}

void CarouselControl::SetControledByAnimation(bool isControled) {
    isControledByAnimation = isControled;
    duration = isControled ? kAnimatedDuration : ownDuration;
}

void CarouselControl::SetupEnergyOnCarousel() {
    constexpr int kMostMarks = 2;
    const int marks = Random::Range(1, kMostMarks + 1);
    // Marks go to the first places of a shuffled list of indices, so no cell is picked twice.
    std::vector<int> order(CarouselItems.size());
    std::iota(order.begin(), order.end(), 0);
    Random::Shuffle(order);
    for (int mark = 0; mark < marks; ++mark) CarouselItems[order[mark]]->SetupEnergy();
}

// Where a value occurs more than once, a copy already answered right is skipped and the next one
// is found.
CarouselItem* CarouselControl::FindOpen(const std::string& keyValue) const {
    for (const auto& cell : CarouselItems)
        if (cell->KeyValue == keyValue && !cell->IsRight()) return cell.get();
    return nullptr;
}

int CarouselControl::AmountOfCorrectAnswers() const {
    return static_cast<int>(std::ranges::count_if(CarouselItems, &CarouselItem::IsRight));
}

void CarouselControl::Listen(InputArea& area) {
    area.OnItemDown.Subscribe(*this, [this](Vec2 position) { OnItemDown(position); });
    area.OnItemDragged.Subscribe(*this, [this](Vec2 position) { OnItemDragged(position); });
    area.OnItemUp.Subscribe(*this, [this] { OnItemUp(); });
    area.OnItemSwiped.Subscribe(*this, [this] { OnItemSwiped(); });
}

void CarouselControl::OnItemDown(Vec2 position) {
    // Keeps the offset between ring and finger, so that the ring does not jump to the touch. With
    // the ring at 30 and the finger at 50 it is -20; a drag to 70 then sets the goal to 50.
    grabAngle = currentAngle - SignedAngle(rectTransform.ToLocal(position));
    wasDragged = false;
}

void CarouselControl::OnItemDragged(Vec2 position) {
    SetGoalAngle(grabAngle + SignedAngle(rectTransform.ToLocal(position)));
    wasDragged = true;
}

void CarouselControl::SettleOnNearest(int leftOut) {
    const int nearest = NearestCell(currentAngle, std::ssize(CarouselItems), leftOut);
    if (nearest >= 0) SelectByFinger(CarouselItems[nearest].get(), false);
}

void CarouselControl::SelectByFinger(CarouselItem* cell, bool isByClick) {
    // Compared before SelectItem changes CurrentItem. A tap on the current cell without a drag
    // does not count as a turn.
    const bool hasTurned = wasDragged || cell != CurrentItem;
    SelectItem(cell, isByClick);
    if (hasTurned) OnTurnedByPlayer();
}

int CarouselControl::IndexOf(const CarouselItem* cell) const {
    const auto place = std::ranges::find(CarouselItems, cell, &std::unique_ptr<CarouselItem>::get);
    return static_cast<int>(place - CarouselItems.begin());
}

CarouselItem* CarouselControl::Neighbour(int places) const {
    if (!CurrentItem) return nullptr;
    const int count = std::ssize(CarouselItems);
    // The remainder of a negative number is negative in C++, so count is added before the second
    // one. From index 1 in a ring of 5, -3 places give (1 - 3 + 5) % 5 = 3.
    return CarouselItems[(IndexOf(CurrentItem) + places % count + count) % count].get();
}

void CarouselControl::SetGoalAngle(double angle) {
    // The goal is kept relative to currentAngle and may lie beyond a whole turn, so that their
    // difference is the way still to go.
    goalAngle = currentAngle + ShortestTurn(currentAngle, angle);
    timeLerped = 0;
}

void CarouselControl::SetRotation(double angle) {
    currentAngle = Wrapped(angle);
    // Shifts the goal by the same amount as the wrapping, which keeps the remaining turn. If 365
    // becomes 5, a goal of 380 becomes 20.
    goalAngle += currentAngle - angle;
    rotationParent.SetAngle(currentAngle);
    dottedLine.SetAngle(currentAngle);
    // The cells turn against the ring and so stay upright.
    for (const auto& cell : CarouselItems) cell->Root().SetAngle(-currentAngle);
}

void CarouselControl::PlaySelectSound() {
    if (isControledByAnimation || lockAudio) return;
    SoundManager::Instance->PlayCarouselSoundOnce(SoundManager::Instance->selectItemSound);
    Haptics::Instance->Play(HapticPattern::Light);
    // Quick selections share one sound: of three at 0, 0.1 and 0.35 seconds, the second is silent.
    SetMusicLockState(true);
}

Routine CarouselControl::ClickRoutine() {
    co_await Seconds(kAudioLockSeconds);
    lockAudio = false;
}

Routine CarouselControl::RotationUpdateRoutine() {
    while (true) {
        IsRotating = std::abs(goalAngle - currentAngle) > thresholdRotation;
        if (IsRotating) {
            timeLerped += kFixedStep;
            // Each step covers a share of what is left, not of the whole turn: at a curve value of
            // 0.1, 50 degrees shrink to 45 and then, at the same value, to 40.5. The ring comes to
            // rest within thresholdRotation of the goal, not exactly on it.
            const double angle = Lerp(currentAngle, goalAngle, EvaluateCurve(moveCurve, timeLerped / duration));
            SetRotation(angle);
            // Across its zero a turn goes on towards a goal a whole turn away, and eases from the start again.
            if (currentAngle != angle) SetGoalAngle(goalAngle);
        }
        co_await NextFrame();
    }
}

}  // namespace lumarix
