#pragma once

#include <string>
#include <vector>

#include "core/model/Task.h"
#include "play/rings/CarouselControl.h"

namespace lumarix {

struct CardModelData;

/// The two rings and the pairs hidden in them. It knows what matches, and nothing of what a mistake costs.
class LevelBoard final : Owner {
public:
    enum class Verdict { Right, Wrong, NothingNew };

    explicit LevelBoard(const Component& view);

    void SetUp(const Task& task, const CellContext& context);
    /// Shows the pairs of a level that was left half done. A finished level is played afresh.
    void MarkPreviouslyGuessedVariants(const CardModelData& card);
    void Clear();

    /// Judges the two current cells. Where they tell nothing new, it turns the rings on to cells that might.
    Verdict Judge();
    void MarkRight();
    void MarkWrong();
    /// Lines up a right pair. When both current cells are answered it only moves on, and says no.
    bool AlignForHint();

    bool IsRotating() const { return innerCarousel.IsRotating || outerCarousel.IsRotating; }
    bool CheckIfAllVariantsAreTrue() const;
    /// The places in the level file of the pairs found, in ring order.
    std::vector<int> GetIndexesOfCorrectAnswers() const;
    /// What the two current cells amount to: wrong when both are, right when either is.
    AnswerType CurrentState() const;
    bool Check(const std::string& title, const std::string& answer) const;

    CarouselControl innerCarousel;
    CarouselControl outerCarousel;
    /// Either ring has a new current cell.
    Event<> OnSelectionChanged;

private:
    void OnInnerCarouselItemSelected();
    void OnOuterCarouselItemSelected();
    void ForgetWrongAnswersShown();
    std::vector<CarouselItem*> RefusedAnswersNotShown() const;
    const QuestionItem* PairOf(const std::string& title) const;
    /// Several titles may share an answer.
    CarouselItem* OpenTitleOf(const std::string& answer) const;
    bool IsBothVariantsGuessed() const { return Title().IsRight() && Answer().IsRight(); }
    bool IsLastActiveInnerCarousel() const;
    bool IsReady() const { return innerCarousel.CurrentItem && outerCarousel.CurrentItem; }
    CarouselItem& Title() const { return *innerCarousel.CurrentItem; }
    CarouselItem& Answer() const { return *outerCarousel.CurrentItem; }

    std::vector<QuestionItem> keyValuePairs;
};

}  // namespace lumarix
