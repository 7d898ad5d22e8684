/*
 * Runs the two rings of a level: titles on the inner one, answers on the outer. SetUp fills both
 * from the task's pairs, which remain the reference for what belongs together. Judge compares the
 * two selected cells or, when they hold nothing new, turns a ring onwards; it marks nothing
 * itself, which is left to MarkRight and MarkWrong. Each title cell remembers the answers it has
 * refused, and the wrong marks on the outer ring are redrawn from that memory whenever another
 * title is selected.
 */
#include "play/logic/LevelBoard.h"

#include <algorithm>

#include "core/model/CardModelData.h"
#include "engine/Log.h"

namespace lumarix {

namespace {

void MoveOn(CarouselControl& ring) { ring.SelectNextUnanswered(ring.isLastScrollClockwise); }

}  // namespace

LevelBoard::LevelBoard(const Component& view) : innerCarousel(view, "inner"), outerCarousel(view, "outer") {
    innerCarousel.OnSelectedNewItem.Subscribe(*this, [this] { OnInnerCarouselItemSelected(); });
    outerCarousel.OnSelectedNewItem.Subscribe(*this, [this] { OnOuterCarouselItemSelected(); });
}

void LevelBoard::SetUp(const Task& task, const CellContext& context) {
    Clear();
    keyValuePairs = task.QuestionItemArray;
    std::vector<std::string> titles;
    std::vector<std::string> answers;
    for (const auto& [title, answer] : keyValuePairs) {
        titles.push_back(title);
        answers.push_back(answer);
    }
    innerCarousel.Init(titles, task.Type(), context, true);
    outerCarousel.Init(answers, task.Type(), context, false);
}

void LevelBoard::MarkPreviouslyGuessedVariants(const CardModelData& card) {
    if (!card.HasOpenRound()) return;
    // The saved flags and the task's pairs may differ in number, so only indexes present in both
    // are used.
    for (size_t pair = 0; pair < std::min(keyValuePairs.size(), card.IsRoundComplete.size()); ++pair) {
        if (card.IsRoundComplete[pair] != 1) continue;
        innerCarousel.FindOpen(keyValuePairs[pair].Title)->MarkAsTrue();
        outerCarousel.FindOpen(keyValuePairs[pair].Answer)->MarkAsTrue();
    }
}

void LevelBoard::Clear() {
    innerCarousel.ClearCarousel();
    outerCarousel.ClearCarousel();
}

LevelBoard::Verdict LevelBoard::Judge() {
    if (IsBothVariantsGuessed()) {
        // Both rings turn the same way, that of the ring the player moved last.
        const bool isClockwise = (IsLastActiveInnerCarousel() ? innerCarousel : outerCarousel).isLastScrollClockwise;
        innerCarousel.SelectNextUnanswered(isClockwise);
        outerCarousel.SelectNextUnanswered(isClockwise);
    } else if (Title().IsRight()) {
        MoveOn(innerCarousel);
    } else if (Answer().IsRight() || Title().HasRefused(Answer().KeyValue)) {
        // The title is still open here, so the answer is what has to change: it is either found
        // already or was refused by this title before.
        MoveOn(outerCarousel);
    } else {
        return Check(Title().KeyValue, Answer().KeyValue) ? Verdict::Right : Verdict::Wrong;
    }
    return Verdict::NothingNew;
}

void LevelBoard::MarkRight() {
    // Wrong marks left from earlier tries with this title are cleared before the pair is marked.
    ForgetWrongAnswersShown();
    for (CarouselItem* cell : {&Title(), &Answer()}) {
        cell->MarkAsTrue();
        cell->Celebrate();
        cell->WrongAnswers.clear();
    }
}

void LevelBoard::MarkWrong() {
    Title().MarkAsWrong();
    // Recorded before the loop, so that RefusedAnswersNotShown includes the answer just refused.
    Title().WrongAnswers.push_back(Answer().KeyValue);
    for (CarouselItem* cell : RefusedAnswersNotShown()) cell->MarkAsWrong();
}

// Returns true when the rings were turned to a matching pair. If both selected cells were found
// already, it only moves each ring to an open cell and returns false.
bool LevelBoard::AlignForHint() {
    outerCarousel.SetMusicLockState(true);
    innerCarousel.SetMusicLockState(true);
    if (IsBothVariantsGuessed()) {
        outerCarousel.SelectCarouselItemNotMarkedAsAnsweredRight();
        innerCarousel.SelectCarouselItemNotMarkedAsAnsweredRight();
        return false;
    }
    // The cell that is still open stays and the other ring turns to its partner; with a found
    // title, the answer is the open one.
    if (Title().IsRight())
        innerCarousel.SelectItem(OpenTitleOf(Answer().KeyValue), false);
    else
        outerCarousel.SelectItem(outerCarousel.FindOpen(PairOf(Title().KeyValue)->Answer), false);
    return true;
}

bool LevelBoard::CheckIfAllVariantsAreTrue() const {
    // The inner ring is enough, since the marking methods here mark a title and its answer
    // together.
    return std::ranges::all_of(innerCarousel.CarouselItems, &CarouselItem::IsRight);
}

std::vector<int> LevelBoard::GetIndexesOfCorrectAnswers() const {
    std::vector<int> indexes;
    for (const auto& cell : innerCarousel.CarouselItems)
        if (cell->IsRight()) indexes.push_back(static_cast<int>(PairOf(cell->KeyValue) - keyValuePairs.data()));
    // The distance from the first pair is the index in the task's order, whatever the cell's place
    // on the ring: the third pair gives 2.
    return indexes;
}

AnswerType LevelBoard::CurrentState() const {
    // Wrong needs both cells to be wrong, while one found cell is enough for Right.
    if (Title().IsWrong() && Answer().IsWrong()) return AnswerType::Wrong;
    return Title().IsRight() || Answer().IsRight() ? AnswerType::Right : AnswerType::Default;
}

bool LevelBoard::Check(const std::string& title, const std::string& answer) const {
    const QuestionItem* const pair = PairOf(title);
    if (!pair) Log::Error("Key '{0}' doesn't exist in dictionary", title);
    return pair && pair->Answer == answer;
}

void LevelBoard::OnInnerCarouselItemSelected() {
    if (!IsReady()) return;
    // The marks belong to the title that was selected before; they go first, then the answers
    // refused by the new title are marked.
    ForgetWrongAnswersShown();
    for (CarouselItem* cell : RefusedAnswersNotShown()) {
        cell->SetWrong();
        cell->UpdateCarouselItem();
    }
    Answer().MarkAsSelected();
    OnSelectionChanged();
}

void LevelBoard::OnOuterCarouselItemSelected() {
    // Wrong marks depend on the title alone, so turning the outer ring leaves them as they are.
    if (IsReady()) OnSelectionChanged();
}

void LevelBoard::ForgetWrongAnswersShown() {
    for (const auto& cell : outerCarousel.CarouselItems)
        if (cell->IsWrong()) cell->MarkAsDefault();
}

std::vector<CarouselItem*> LevelBoard::RefusedAnswersNotShown() const {
    std::vector<CarouselItem*> cells;
    // Found answers and those already marked wrong are not Default and are left out.
    for (const auto& cell : outerCarousel.CarouselItems)
        if (cell->answerType == AnswerType::Default && Title().HasRefused(cell->KeyValue)) cells.push_back(cell.get());
    return cells;
}

// The pointer leads into `keyValuePairs` and holds until the next SetUp. Null for an unknown
// title.
const QuestionItem* LevelBoard::PairOf(const std::string& title) const {
    const auto pair = std::ranges::find(keyValuePairs, title, &QuestionItem::Title);
    return pair == keyValuePairs.end() ? nullptr : &*pair;
}

// Several titles may share an answer, so the search goes on past those no longer open: if the
// first of two is found, the second is returned.
CarouselItem* LevelBoard::OpenTitleOf(const std::string& answer) const {
    for (const QuestionItem& pair : keyValuePairs)
        if (CarouselItem* cell = innerCarousel.FindOpen(pair.Title); cell && pair.Answer == answer) return cell;
    return nullptr;
}

bool LevelBoard::IsLastActiveInnerCarousel() const {
    // With equal times the outer ring counts as the last one moved.
    const bool isInner = innerCarousel.lastActiveDateTime > outerCarousel.lastActiveDateTime;
    Log::Info("{0} Carousel was last active", isInner ? "Inner" : "Outer");
    return isInner;
}

}  // namespace lumarix
