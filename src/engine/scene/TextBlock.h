#pragma once

#include "engine/Geometry.h"
#include "engine/scene/Markup.h"

namespace lumarix {

struct TextStyle {
    QStringList families;
    int weight = QFont::Bold;
    double fontSize = 56;
    /// The share of a line's spare room that lies to its left.
    double alignment = 0.5;
    bool wraps = true;
};

/// A text broken into lines that fit a box. It wraps between words and shrinks, then narrows a little; a text that
/// still does not fit spills over, for it is never cut. Positions are canvas units from the top left, y downwards.
class TextBlock {
public:
    static constexpr double kSmallestFont = 30;

    TextBlock(Markup markup, const TextStyle& style, Vec2 box);

    bool Fits() const { return fits; }
    /// The fonts have every letter of the text.
    bool HasAllGlyphs() const;
    double FontSize() const { return fontSize; }
    /// The room that the lines really take.
    QRectF Bounds() const;

    /// With `isPlain` all in the painter's pen, as for a shadow.
    void Draw(QPainter& painter, bool isPlain) const;
    /// The room that a stretch of the text takes in each of its lines.
    std::vector<QRectF> BoxesOf(const Markup::Span& span) const;

    const Markup markup;

private:
    bool TryToFit(double size, double narrowing, QTextOption::WrapMode wrapMode);
    void BreakLines(double width);

    const TextStyle style;
    const Vec2 box;
    QTextLayout layout;
    QTransform toUnits;
    QRectF taken;
    double fontSize = 0;
    bool fits = true;
};

}  // namespace lumarix
