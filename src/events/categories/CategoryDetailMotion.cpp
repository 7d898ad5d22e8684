/*
 * Animates the pieces of a category's screen in and out with two coroutines that share one handle,
 * so starting either replaces the one in progress. Entering puts the pieces in their hidden pose,
 * dips the card's title, flies the picture from the card to its home, then brings in the dots, the
 * gift and the buttons. Leaving sends them away again, the top blocks and the picture last.
 */
#include "events/categories/CategoryDetailMotion.h"

#include "engine/scene/Stage.h"
#include "shell/views/View.h"

namespace lumarix {
namespace {

constexpr Vec2 kOffScreen{0, 1000};
constexpr double kCardScale = 0.5;
constexpr double kPictureScale = 1.1;
constexpr double kTitleDip = 50;

}  // namespace

// The node must stand at its resting place now, since this position becomes the target of later
// slides.
CategoryDetailMotion::Slider::Slider(Node& node) : node(&node), target(node.Position()) {}

// mainImageHome reads mainImage, which works because the class declares mainImage first.
CategoryDetailMotion::CategoryDetailMotion(const Component& view)
    : topBlocks{Slider(view.Find<Node>("backButtonRect")), Slider(view.Find<Node>("coinBGRect")),
                Slider(view.Find<Node>("titleBlockRect"))},
      buttonsBlock(view.Find<Node>("buttonsBlockRect")),
      mainImage(view.Find("mainImage")),
      mainImageHome(*mainImage.Parent()),
      eventLevelsBlockRect(view.Find("eventLevelsBlockRect")),
      dots(view.FindAll("eventLevel")),
      giftImage(view.Find("giftImage")) {}

void CategoryDetailMotion::Enter(Node& cardImage, Node& cardTitle) {
    handle.Start(EnterRoutine(&cardImage, &cardTitle));
}

void CategoryDetailMotion::Leave() { handle.Start(LeaveRoutine()); }

void CategoryDetailMotion::Reset() {
    // A target of y = 300 puts a top block at 1300; the buttons wait on the opposite side, at
    // their target minus 1000.
    for (const auto& [node, target] : topBlocks) node->SetPosition(target + kOffScreen);
    buttonsBlock.node->SetPosition(buttonsBlock.target - kOffScreen);
    eventLevelsBlockRect.SetScale(0);
    for (Node* dot : dots) dot->SetScale(0);
    giftImage.SetScale(0);
    giftImage.SetAngle(180);
}

void CategoryDetailMotion::LandPicture() {
    mainImage.SetParent(mainImageHome);
    mainImage.SetPosition({});
}

Routine CategoryDetailMotion::EnterRoutine(Node* cardImage, Node* cardTitle) {
    Reset();
    mainImage.SetScale(kCardScale);
    const double titleY = cardTitle->Position().y;
    co_await cardTitle->TweenY(titleY - kTitleDip, 0.2);
    // Not awaited: the title returns while the picture flies, and the top blocks start once it is
    // back.
    cardTitle->TweenY(titleY, 0.4).Then([this] {
        for (const auto& [node, target] : topBlocks) node->TweenPosition(target, 0.4).Eased(Ease::OutBack);
    });

    // The screen is still clear, so the picture flies outside it.
    mainImage.SetParent(Stage::Instance->Canvas());
    mainImage.SetSortingOrder(static_cast<int>(Layer::Detail));
    mainImage.SetWorldPosition(cardImage->WorldCentre());
    cardImage->SetActive(false);
    // The card's own picture is hidden while the large one flies; 1.2 seconds outlast the 0.6 of
    // the flight.
    cardImage->After(1.2, [cardImage] { cardImage->SetActive(true); });
    mainImage.TweenScale(kPictureScale, 0.6);
    co_await mainImage.TweenWorldPosition(mainImageHome.WorldPosition(), 0.6).Eased(Ease::InSine);
    LandPicture();

    eventLevelsBlockRect.TweenScale(1, 0.4).Eased(Ease::OutBack);
    // Each dot starts 0.1 seconds after the one before it; the fifth runs from 0.4 to 0.8, so the
    // gift at 0.9 follows them all.
    for (int i = 0; i < std::ssize(dots); ++i) dots[i]->TweenScale(1, 0.4).Eased(Ease::OutBack).Delay(i / 10.0);
    giftImage.TweenAngle(0, 0.3).Eased(Ease::OutBack).Delay(0.9);
    co_await giftImage.TweenScale(1, 0.3).Eased(Ease::OutBack).Delay(0.9);
    buttonsBlock.node->TweenPosition(buttonsBlock.target, 0.3).Eased(Ease::OutBack);
}

Routine CategoryDetailMotion::LeaveRoutine() {
    // An entrance cut short may have left the picture on the stage canvas, so it is brought home
    // first.
    LandPicture();
    for (int i = 0; i < std::ssize(dots); ++i) dots[i]->TweenScale(0, 0.3).Eased(Ease::Linear).Delay(i / 12.0);
    buttonsBlock.node->TweenPosition(buttonsBlock.target - kOffScreen, 0.3).Eased(Ease::Linear);
    co_await giftImage.TweenScale(0, 0.2).Eased(Ease::Linear).Delay(0.4);

    eventLevelsBlockRect.TweenScale(0, 0.2).Eased(Ease::Linear);
    mainImage.TweenScale(0, 0.2).Eased(Ease::Linear);
    for (const auto& [node, target] : topBlocks) node->TweenPosition(target + kOffScreen, 0.2).Eased(Ease::Linear);
}

}  // namespace lumarix
