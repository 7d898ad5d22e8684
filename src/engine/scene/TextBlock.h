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

/// A text broken into lines that fit a box. It shrinks and wraps, then narrows a little; a text that still does not
/// fit spills over, for it is never cut. Lines end only at a blank, after the hyphen of a compound, or at a phrase mark
/// (`kPhraseMark`), which the content tools put between the phrases of Japanese: a word or a phrase is never split.
/// Positions are canvas units from the top left, y downwards.
class TextBlock {
public:
    static constexpr double kSmallestFont = 30;
    /// Invisible; says that a line may end here.
    static constexpr char16_t kPhraseMark = u'\u200B';

    TextBlock(Markup markup, const TextStyle& style, Vec2 box);

    bool Fits() const { return fits; }
    /// The fonts have every letter of the text.
    bool HasAllGlyphs() const;
    double FontSize() const { return fontSize; }
    /// The room that the lines really take.
    QRectF Bounds() const;
    /// The text of each line, without its phrase marks and the blanks at its end.
    QStringList Lines() const;

    /// With `isPlain` all in the painter's pen, as for a shadow.
    void Draw(QPainter& painter, bool isPlain) const;
    /// The room that a stretch of the text takes in each of its lines.
    std::vector<QRectF> BoxesOf(const Markup::Span& span) const;

    const Markup markup;

private:
    /// A stretch that no line break may enter. `end` leaves out the blanks that follow it.
    struct Piece {
        int start = 0;
        int end = 0;
        double left = 0;
        double right = 0;
        bool startsLine = false;
    };
    struct Line {
        int start = 0;
        int end = 0;
        double width = 0;
    };

    void MeasurePieces();
    /// Greedy, in layout units: each line takes as many pieces as its width allows, and at least one.
    std::vector<Line> Wrap(double width) const;
    /// Keeps that size and lays the lines out when they fit, or when it is the last try.
    bool TryToFit(double size, double narrowing, bool isLastTry = false);
    void PlaceLines(const std::vector<Line>& lines, double width);
    /// From a place in the text to the same place in the layout, which has line breaks put in after hyphens.
    int ToLayout(int at) const;

    const TextStyle style;
    const Vec2 box;
    QTextLayout layout;
    std::vector<Piece> pieces;
    std::vector<Line> placed;
    std::vector<int> insertions;
    QTransform toUnits;
    QRectF taken;
    double fontSize = 0;
    bool fits = true;
};

}  // namespace lumarix
