#include "engine/scene/TextBlock.h"

#include <QGlyphRun>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace lumarix {
namespace {

// Every text is laid out at this one size and scaled, so that each weight needs a single font engine.
constexpr int kLayoutSize = 64;
constexpr double kLineHeight = kLayoutSize * 1.2;
constexpr double kBaseline = kLayoutSize * 0.96;
constexpr double kShrinkStep = 0.93;

}  // namespace

TextBlock::TextBlock(Markup text, const TextStyle& style, Vec2 box) : markup(std::move(text)), style(style), box(box) {
    QFont font(style.families);
    font.setPixelSize(kLayoutSize);
    font.setWeight(QFont::Weight(style.weight));
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    layout.setFont(font);
    layout.setText(markup.text);
    layout.setFormats(markup.formats);
    layout.setCacheEnabled(true);

    const auto wrapMode = style.wraps ? QTextOption::WordWrap : QTextOption::ManualWrap;
    const double smallest = std::min(style.fontSize, kSmallestFont);
    for (int shrunk = 0;; ++shrunk) {
        const double size = style.fontSize * std::pow(kShrinkStep, shrunk);
        if (size <= smallest) break;
        if (TryToFit(size, 1, wrapMode)) return;
    }
    for (const double narrowing : {1.0, 0.91, 0.83, 0.75})
        if (TryToFit(smallest, narrowing, wrapMode)) return;
    fits = false;
    TryToFit(smallest, 0.75, QTextOption::WrapAtWordBoundaryOrAnywhere);
}

bool TextBlock::TryToFit(double size, double narrowing, QTextOption::WrapMode wrapMode) {
    QTextOption option;
    option.setWrapMode(wrapMode);
    option.setUseDesignMetrics(true);
    layout.setTextOption(option);

    fontSize = size;
    const double scale = size / kLayoutSize;
    toUnits = QTransform::fromScale(scale * narrowing, scale);
    BreakLines(box.x / toUnits.m11());
    constexpr double kSlack = 0.5;
    return Bounds().width() <= box.x + kSlack && Bounds().height() <= box.y + kSlack;
}

void TextBlock::BreakLines(double width) {
    taken = {};
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        const double left = (width - line.naturalTextWidth()) * style.alignment;
        const double top = line.lineNumber() * kLineHeight;
        line.setPosition({left, top + kBaseline - line.ascent()});
        taken |= QRectF(left, top, line.naturalTextWidth(), kLineHeight);
    }
    layout.endLayout();
}

QRectF TextBlock::Bounds() const { return toUnits.mapRect(taken); }

bool TextBlock::HasAllGlyphs() const {
    const QList<QGlyphRun> runs = layout.glyphRuns();
    return std::ranges::none_of(runs, [](const QGlyphRun& run) { return run.glyphIndexes().contains(0); });
}

void TextBlock::Draw(QPainter& painter, bool isPlain) const {
    painter.save();
    painter.setTransform(toUnits, true);
    if (!isPlain)
        layout.draw(&painter, {});
    else if (markup.sprites.empty())
        for (const QGlyphRun& run : layout.glyphRuns()) painter.drawGlyphRun({}, run);
    painter.restore();
}

std::vector<QRectF> TextBlock::BoxesOf(const Markup::Span& span) const {
    std::vector<QRectF> boxes;
    for (int index = 0; index < layout.lineCount(); ++index) {
        const QTextLine line = layout.lineAt(index);
        const int from = std::max(span.start, line.textStart());
        const int to = std::min(span.start + span.length, line.textStart() + line.textLength());
        if (from >= to) continue;
        const double left = line.cursorToX(from);
        boxes.push_back(toUnits.mapRect(QRectF(left, index * kLineHeight, line.cursorToX(to) - left, kLineHeight)));
    }
    return boxes;
}

}  // namespace lumarix
