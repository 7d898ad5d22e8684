/*
 * Copies the face of a cell onto one shared block, grows it from the cell's place to a fixed spot,
 * and on release shrinks it back and hides it.
 */
#include "play/rings/LongPressBlock.h"

namespace lumarix {

namespace {

constexpr double kEnlargedScale = 2.3;
constexpr Vec2 kEnlargedPosition{0, 80};
constexpr double kSeconds = 0.3;

}  // namespace

void LongPressBlock::GrowFrom(const Node& cell, const CellFace& original) {
    const Sprite& picture = original.underMaskImage.GetSprite();
    // An empty sprite means there is no picture to show, so the copy shows the text.
    face.ShowPicture(static_cast<bool>(picture));
    face.underMaskImage.SetSprite(picture);
    face.disc.SetSprite(original.disc.GetSprite());
    face.mask.SetSprite(original.mask.GetSprite());
    face.border.SetSprite(original.border.GetSprite());
    face.KeepTextInsideRim(cell.Size().x);
    face.description.SetText(original.description.Text());
    face.description.SetFontSize(original.description.GivenFontSize());
    face.description.SetColor(original.description.GetColor());

    Node& block = Root();
    // Earlier tweens are finished before the block is shown, so the Hide of a previous shrink
    // cannot strike the new copy.
    block.CompleteTweens();
    block.SetWorldPosition(cell.WorldPosition());
    block.SetSize(cell.Size());
    block.SetScale(cell.Scale());
    block.SetAlpha(1);
    block.SetActive(true);
    block.TweenScale(kEnlargedScale, kSeconds);
    block.TweenPosition(kEnlargedPosition, kSeconds);
}

void LongPressBlock::ShrinkInto(const Node& cell) {
    Node& block = Root();
    block.CompleteTweens();
    // A release without a long press ends here, as the block was never shown.
    if (!block.IsActive()) return;
    block.TweenWorldPosition(cell.WorldPosition(), kSeconds).Eased(Ease::Linear);
    block.TweenScale(cell.Scale(), kSeconds).Eased(Ease::Linear);
    block.TweenAlpha(0, kSeconds).Eased(Ease::Linear).Then([this] { Hide(); });
}

void LongPressBlock::Hide() { Root().SetActive(false); }

}  // namespace lumarix
