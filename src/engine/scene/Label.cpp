/*
 * Lays text out through a TextBlock that is built on demand, and paints it with its shadow and
 * inline sprites. Block keeps the layout until a setter drops it or the rectangle changes, and
 * painting, measuring and link hits all read that one layout. BlockToLocal joins the block's
 * downward y to the node's upward one, so drawing and hit testing agree.
 */
#include "engine/scene/Label.h"

#include <QPainter>

#include "engine/scene/RasterCache.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextBlock.h"

namespace lumarix {
namespace {

constexpr double kEndless = 1e6;
// Shares of the font size.
constexpr double kShadowDrop = 0.07;
// At a font size of 56 this adds 14 on each side, room for the shadow's drop of about 4 and for
// ink that leaves the bounds.
constexpr double kOverhang = 0.25;

void DrawInline(QPainter& painter, const Sprite& sprite, const QRectF& room) {
    QRectF target({}, QSizeF(sprite.Size().x, sprite.Size().y).scaled(room.size(), Qt::KeepAspectRatio));
    target.moveCenter(room.center());
    sprite.Draw(painter, target);
}

}  // namespace

// Defined here because the header only declares TextBlock, and unique_ptr needs the whole type to
// delete it.
Label::Label() = default;
Label::~Label() = default;

void Label::SetText(std::string_view other) {
    const QString incoming = QString::fromUtf8(other);
    if (std::exchange(text, incoming) == incoming) return;
    block.reset();
    Invalidate();
    // Block ignores the height while the label grows, so setting it here does not cost a second
    // layout.
    if (grows) SetHeight(TextSize().y);
}

double Label::FontSize() const { return Block().FontSize(); }

void Label::SetFontSize(double size) {
    fontSize = size;
    block.reset();
    Invalidate();
}

void Label::SetSmallest(double size) {
    smallest = size;
    block.reset();
    Invalidate();
}

Vec2 Label::TextSize() const {
    const QRectF bounds = Block().Bounds();
    return {bounds.width(), bounds.height()};
}

std::vector<std::pair<Vec2, Vec2>> Label::InkBoxes() const {
    std::vector<std::pair<Vec2, Vec2>> boxes;
    for (const QRectF& ink : Block().InkBoxes()) {
        const QRectF local = BlockToLocal().mapRect(ink);
        // Local y grows upwards, so top() is the lower edge here and the pair runs from lower left
        // to upper right.
        boxes.emplace_back(Vec2{local.left(), local.top()}, Vec2{local.right(), local.bottom()});
    }
    return boxes;
}

std::string Label::ShownText() const {
    QString shown = Block().markup.text;
    // Span starts count in the unaltered text, so the letters under sprites are blanked before any
    // marks are removed.
    for (const Markup::Span& sprite : Block().markup.sprites) shown[sprite.start] = u' ';
    return shown.replace(QChar::LineSeparator, u'\n')
        .remove(TextBlock::kPhraseMark)
        .remove(TextBlock::kHyphenPoint)
        .toStdString();
}

bool Label::Fits() const { return Block().Fits() && Block().HasAllGlyphs(); }

const TextBlock& Label::Block() const {
    const Vec2 box{Size().x, grows ? kEndless : Size().y};
    // Only the box is compared here; SetText, SetFontSize and SetSmallest reset the block
    // themselves. The reference returned lasts until the next reset or rebuild.
    if (!block || box != blockBox) {
        const TextStyle style{families, weight, fontSize, align.x(), wraps, isRound, floor * fontSize, smallest};
        block = std::make_unique<TextBlock>(isRich ? Markup::Parse(text) : Markup::Plain(text), style, box);
        blockBox = box;
    }
    return *block;
}

QTransform Label::BlockToLocal() const {
    // With a height of 100, lines that end at 60 and an align of 0.5, the block starts 20 below
    // the top edge.
    const double spare = Size().y - Block().Bounds().bottom();
    return QTransform::fromTranslate(LowerLeft().x, UpperRight().y - spare * align.y()).scale(1, -1);
}

Graphic::Raster Label::Paint(Vec2, double pixelsPerUnit) {
    if (text.isEmpty()) return {};
    const TextBlock& lines = Block();
    const double overhang = lines.FontSize() * kOverhang;
    const QRectF inked = lines.Bounds().adjusted(-overhang, -overhang, overhang, overhang);

    QImage image = RasterCache::Blank(ToPixels({inked.width(), inked.height()}, pixelsPerUnit));
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter.scale(pixelsPerUnit, pixelsPerUnit);
    painter.translate(-inked.topLeft());
    if (shadow.alpha() > 0) {
        const double drop = lines.FontSize() * kShadowDrop;
        painter.setPen(shadow);
        painter.translate(0, drop);
        lines.Draw(painter, true);
        painter.translate(0, -drop);
    }
    painter.setPen(QtColor());
    lines.Draw(painter, false);
    for (const Markup::Span& span : lines.markup.sprites)
        for (const QRectF& room : lines.BoxesOf(span))
            DrawInline(painter, Sprite::Art((spriteFolder + u'/' + span.name).toStdString()), room);
    painter.end();

    // The image is sized by the lines and not by the node, so its centre has to be given as an
    // offset.
    const QPointF offset = BlockToLocal().map(inked.center()) - Bounds().center();
    return {image, {offset.x(), offset.y()}};
}

std::string Label::LinkAt(Vec2 local) const {
    const QPointF point = BlockToLocal().inverted().map(QPointF(local.x, local.y));
    // A finger is wider than a line, so a near miss counts once no link was hit exactly.
    for (const double reach : {0.0, 40.0})
        for (const Markup::Span& link : Block().markup.links)
            for (const QRectF& box : Block().BoxesOf(link))
                if (box.adjusted(0, -reach, 0, reach).contains(point)) return link.name.toStdString();
    return {};
}

std::vector<Vec2> Label::LinkPositions() const {
    std::vector<Vec2> positions;
    for (const Markup::Span& link : Block().markup.links) {
        // An empty link has no letters to find a box for, and front() needs one.
        if (link.length == 0) continue;
        const QPointF centre = BlockToLocal().map(Block().BoxesOf(link).front().center());
        positions.push_back(ToWorld({centre.x(), centre.y()}));
    }
    return positions;
}

void Label::OnPointerUp(const PointerEvent& event, bool isStillOver) {
    if (isStillOver) OnLink(LinkAt(ToLocal(event.position)));
}

}  // namespace lumarix
