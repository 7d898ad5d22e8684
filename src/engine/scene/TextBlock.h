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
    /// Its lines, ink and all, keep inside the ellipse that the box holds, as on a round cell.
    bool round = false;
    /// Below this size a word breaks at its hyphenation points rather than shrink further.
    double floor = 0;
    /// The least a word that cannot break may shrink to.
    double smallest = 30;
};

/// A text broken into lines that fit a box. It shrinks and wraps, down to its floor; then a long word breaks at a
/// hyphenation point (`kHyphenPoint`), where a hyphen is shown; then a word that cannot break shrinks further. A text
/// that still does not fit spills over, for it is never cut nor squeezed. Lines end only at a blank, after the hyphen
/// of a compound, at a hyphenation point, or at a phrase mark (`kPhraseMark`), which the content tools put between the
/// phrases of Japanese. Positions are canvas units from the top left, y downwards.
class TextBlock {
public:
    static constexpr double kSmallestFont = 30;
    /// The share of its own size that a text shrinks to before a word breaks.
    static constexpr double kShrinkFloor = 0.75;
    /// Invisible; says that a line may end here.
    static constexpr char16_t kPhraseMark = u'\u200B';
    /// Invisible; says that a line may end here inside a word, with a hyphen.
    static constexpr char16_t kHyphenPoint = u'\u00AD';

    TextBlock(Markup markup, const TextStyle& style, Vec2 box);

    /// The text without its phrase marks and hyphenation points, as it goes out of the game.
    static std::string Unmarked(std::string_view text);

    bool Fits() const { return fits; }
    /// The fonts have every letter of the text.
    bool HasAllGlyphs() const;
    double FontSize() const { return fontSize; }
    /// The room that the lines really take.
    QRectF Bounds() const;
    /// The ink of each line.
    std::vector<QRectF> InkBoxes() const;
    /// The text of each line as shown, without its marks and the blanks at its end.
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
        /// It goes on a word that the line before may end with a hyphen.
        bool continuesWord = false;
        /// Its ink, x as in the unbroken line and y from the baseline.
        QRectF ink;
    };
    struct Line {
        int start = 0;
        int end = 0;
        double width = 0;
        size_t first = 0;
        size_t last = 0;
        bool isHyphenated = false;
    };

    void MeasurePieces();
    /// Greedy, in layout units: each line takes as many pieces as its width allows, and at least one.
    std::vector<Line> Wrap(double width, bool withHyphens) const;
    /// Keeps that size and lays the lines out when they fit, or when it is the last try.
    bool TryToFit(double size, bool withHyphens, bool isLastTry = false);
    bool IsInsideEllipse(const std::vector<Line>& lines, double scale) const;
    /// Keeps the largest size between the two that fits.
    void GrowWithin(double fitting, double failing);
    void PlaceLines(const std::vector<Line>& lines, double width);
    /// From a place in the text to the same place in the layout, which has line breaks put in after hyphens.
    int ToLayout(int at) const;

    const TextStyle style;
    const Vec2 box;
    QTextLayout layout;
    std::vector<Piece> pieces;
    std::vector<Line> placed;
    std::vector<int> insertions;
    double hyphenWidth = 0;
    QRectF hyphenInk;
    QTransform toUnits;
    QRectF taken;
    double fontSize = 0;
    bool fits = true;
};

}  // namespace lumarix
