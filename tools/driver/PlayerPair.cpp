#include <stdexcept>

#include "driver/Player.h"
#include "engine/Strings.h"
#include "play/logic/LevelLogicView.h"
#include "play/screen/GameView.h"
#include "play/tutorial/Tutorial.h"
#include "shell/views/ViewsManager.h"

namespace lumarix {

namespace {

using Cells = std::pair<CarouselItem*, CarouselItem*>;

bool Reaches(const Player& player, const Node& item) {
    return player.game.stage.Pointer().ListenerAt(item.WorldCentre()) == &item;
}

/// The current cell first, so that a ring which is already in place stays there.
std::vector<CarouselItem*> OpenCells(const CarouselControl& ring) {
    std::vector<CarouselItem*> cells;
    for (const auto& cell : ring.CarouselItems)
        if (!cell->IsRight()) cells.insert(cell.get() == ring.CurrentItem ? cells.begin() : cells.end(), cell.get());
    return cells;
}

Cells ChoosePair(const LevelBoard& board, bool isRight) {
    for (CarouselItem* title : OpenCells(board.innerCarousel))
        for (CarouselItem* answer : OpenCells(board.outerCarousel))
            if (board.Check(title->KeyValue, answer->KeyValue) == isRight && !title->HasRefused(answer->KeyValue))
                return {title, answer};
    throw std::runtime_error("the level has no such pair left");
}

/// Does what an open tutorial asks, short of pressing a button that would find a pair.
void FollowTutorial(Player& player, const LevelBoard& board) {
    constexpr std::string_view kLongPressDone = "TutorialLongPress.Complete";
    if (player.CanTap(kLongPressDone)) return player.Tap(kLongPressDone);

    for (const CarouselControl* ring : {&board.innerCarousel, &board.outerCarousel}) {
        const bool isLifted = ring->rotationParent.Parent() != &ring->rectTransform;
        const Node& neighbour = ring->GetCarouselItemForLongPressTutorial()->Root();
        if (isLifted && Reaches(player, neighbour)) player.TapAt(neighbour.WorldCentre());
    }
}

/// Waits until the rings rest and the answer button can be pressed. In the tutorial that is only for a right pair.
LevelLogicView& WaitForLevel(Player& player, bool isRight) {
    const bool isReady = player.WaitUntil([&] {
        const GameView* const screen = Views().gameView;
        if (!screen) return false;
        const LevelLogicView& logic = screen->CurrentLogic();
        const bool isTaught = screen->tutorial->IsRunning();
        if (isTaught) FollowTutorial(player, logic.board);
        return Reaches(player, logic.answerButton) && !logic.board.IsRotating() && (isRight || !isTaught);
    });
    if (!isReady) throw std::runtime_error("no level takes input; open: " + Join(player.OpenViews(), " "));
    return Views().gameView->CurrentLogic();
}

}  // namespace

void Player::Pair(bool isRight) {
    Wait(kFixedStep);  // a ring that has just been sent somewhere starts turning with the next step
    const LevelLogicView& logic = WaitForLevel(*this, isRight);
    const auto [title, answer] = ChoosePair(logic.board, isRight);
    if (title != logic.board.innerCarousel.CurrentItem) TapAt(title->Root().WorldCentre());
    if (answer != logic.board.outerCarousel.CurrentItem) TapAt(answer->Root().WorldCentre());

    Wait(kFixedStep);
    WaitForLevel(*this, isRight);
    if (title != logic.board.innerCarousel.CurrentItem || answer != logic.board.outerCarousel.CurrentItem)
        throw std::runtime_error("the rings did not follow the taps");
    TapAt(logic.answerButton.WorldCentre());
}

}  // namespace lumarix
