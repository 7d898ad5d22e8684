/*
 * Fits marked-up text into a box by choosing its font size and its line breaks together. The
 * constructor shapes the text unwrapped at one fixed size and cuts it into pieces that no line may
 * split. Wrap() then tries widths by arithmetic on the pieces' measured edges, and TryToFit()
 * hands the wrapping it keeps to PlaceLines(), which writes the breaks into the layout. From then
 * on the layout can hold letters that the markup lacks, so markup positions have to pass through
 * ToLayout(). Measures stay in layout units until `toUnits` scales them to the box's.
 */
#include "engine/scene/TextBlock.h"

#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <algorithm>
#include <cmath>

namespace lumarix {
namespace {

// Every text is laid out at this one size and scaled, so that each weight needs a single font engine.
constexpr int kLayoutSize = 64;
constexpr double kLineHeight = kLayoutSize * 1.2;
// Measured down from the top of a line, so lines keep an even pitch whatever ascent their fonts
// have.
constexpr double kBaseline = kLayoutSize * 0.96;
constexpr double kShrinkStep = 0.93;
constexpr double kUnwrapped = 1e6;
// A round text is wrapped narrower and narrower, so that its longest lines come to lie where the round is widest.
constexpr double kRoundWraps[] = {1, 0.9, 0.8, 0.7, 0.6};

// The marks count as blank, so they are trimmed from the end of a piece and a line may begin after
// them.
bool IsBlank(QChar letter) {
    return letter.isSpace() || letter == TextBlock::kPhraseMark || letter == TextBlock::kHyphenPoint ||
           letter == QChar::LineSeparator;
}

QRectF InkOf(const QList<QGlyphRun>& runs) {
    QRectF ink;
    for (const QGlyphRun& run : runs) {
        const QRawFont font = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype at = 0; at < glyphs.size(); ++at) ink |= font.boundingRect(glyphs[at]).translated(positions[at]);
    }
    return ink;
}

// The ellipse is centred on the origin, and a point on its edge counts as inside.
bool LiesInEllipse(QPointF point, double halfWidth, double halfHeight) {
    return std::pow(point.x() / halfWidth, 2) + std::pow(point.y() / halfHeight, 2) <= 1;
}

// With manual wrapping Qt ends a line at explicit breaks alone, which leaves the choice of breaks
// to Wrap(). Design metrics keep widths in proportion when the layout is scaled.
QTextOption ManualWrap() {
    QTextOption option;
    option.setWrapMode(QTextOption::ManualWrap);
    option.setUseDesignMetrics(true);
    return option;
}

/// Qt gives a hyphenation point the width of a hyphen, so the layout has an invisible mark of no width in its place.
QString Unhyphenated(QString text) { return text.replace(TextBlock::kHyphenPoint, TextBlock::kPhraseMark); }

/// The whole layout in one line for each of its own line breaks.
void LayOutUnwrapped(QTextLayout& layout) {
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
        line.setLineWidth(kUnwrapped);
    layout.endLayout();
}

// A mark that belongs to the word before it, as in French "Bravo !", stays on that word's line; one that opens,
// as in "« Oui »", stays with the word after it.
bool Closes(QChar letter) { return QStringView(u"!?:;.,)]}»%…、。，．！？）」』〉》").contains(letter); }
bool Opens(QChar letter) { return QStringView(u"([{«¿¡„“「『〈《").contains(letter); }

// A compound such as "Baden-Württemberg" may go on after its hyphen, but "-5" stays whole.
bool EndsCompound(const QString& text, qsizetype at) {
    // The check on `at` keeps the look two letters back inside the text.
    return text[at - 1] == u'-' && at >= 2 && text[at - 2].isLetter() && text[at].isLetter();
}

/// Whether a line may begin at `at`.
bool MayBreakBefore(const QString& text, qsizetype at) {
    const QChar before = text[at - 1];
    const QChar next = text[at];
    if (before == QChar::LineSeparator) return true;
    if (EndsCompound(text, at)) return true;
    // A break falls after the last blank of a run, so a piece carries its trailing blanks and
    // starts with a visible letter.
    if (!IsBlank(before) || IsBlank(next) || Closes(next)) return false;
    qsizetype word = at - 1;
    while (word > 0 && IsBlank(text[word - 1])) --word;
    // Looks past the blanks to the word before them: an opening mark holds the next word on its
    // line, and blanks at the very start of the text offer no break.
    return word > 0 && !Opens(text[word - 1]);
}

}  // namespace

// Tries sizes from large to small: first with words whole down to the floor, then with hyphens
// over the same range, and at last below the floor. The first success has already placed its
// lines, so the constructor can return there.
TextBlock::TextBlock(Markup text, const TextStyle& style, Vec2 box) : markup(std::move(text)), style(style), box(box) {
    QFont font(style.families);
    font.setPixelSize(kLayoutSize);
    font.setWeight(QFont::Weight(style.weight));
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    layout.setFont(font);
    // The mark swapped in is one letter for one letter, so positions in the markup and in the
    // layout agree until PlaceLines() inserts breaks.
    layout.setText(Unhyphenated(markup.text));
    layout.setFormats(markup.formats);
    layout.setCacheEnabled(true);
    layout.setTextOption(ManualWrap());
    MeasurePieces();
    const bool mayHyphenate = std::ranges::any_of(pieces, &Piece::continuesWord);
    if (mayHyphenate) {
        QTextLayout hyphen(QStringLiteral("-"), font);
        hyphen.setTextOption(ManualWrap());
        LayOutUnwrapped(hyphen);
        hyphenWidth = hyphen.lineAt(0).naturalTextWidth();
        hyphenInk = InkOf(hyphen.glyphRuns()).translated(0, -hyphen.lineAt(0).ascent());
    }

    // Caps the lower limit at the wanted size, since std::clamp needs its bounds in order.
    const double smallest = std::min(style.fontSize, style.smallest);
    const double floor = std::clamp(style.floor, smallest, style.fontSize);
    const auto shrinking = [this](double from, double to, bool withHyphens) {
        for (int shrunk = 0;; ++shrunk) {
            const double size = from * std::pow(kShrinkStep, shrunk);
            // The last step lands on the limit itself instead of overshooting it. From 40 to 36
            // the sizes are 40, 37.2 and then 36, as 34.6 would be too small; with equal limits
            // there is a single try.
            if (size <= to) return TryToFit(to, withHyphens);
            if (TryToFit(size, withHyphens)) return true;
        }
    };
    if (shrinking(style.fontSize, floor, false)) return;
    if (mayHyphenate && shrinking(style.fontSize, floor, true)) return;
    // Below its floor a word is as large as it can be, for every unit counts there.
    double failed = floor;
    for (int shrunk = 1; failed > smallest; ++shrunk) {
        const double size = std::max(smallest, floor * std::pow(kShrinkStep, shrunk));
        if (TryToFit(size, true)) {
            GrowWithin(size, failed);
            return;
        }
        failed = size;
    }
    // Nothing fitted, so the lines are placed at the smallest size all the same, and `fits`
    // records the outcome.
    fits = TryToFit(smallest, true, true);
}

// Halves the gap between a size that fits and one that does not. A failed try leaves the layout
// alone, so the block ends up holding the largest size that fitted. Between 20 and 21.6 the tries
// start at 20.8, and four of them narrow the gap to 0.1.
void TextBlock::GrowWithin(double fitting, double failing) {
    constexpr int kHalvings = 4;
    for (int halving = 0; halving < kHalvings; ++halving) {
        const double size = (fitting + failing) / 2;
        (TryToFit(size, true) ? fitting : failing) = size;
    }
}

// Needs the layout as the constructor left it, before any break is inserted, for it reads x
// positions by markup index. Pieces between two explicit breaks share one unwrapped line, so their
// edges can be subtracted from each other.
void TextBlock::MeasurePieces() {
    const QString& text = markup.text;
    LayOutUnwrapped(layout);

    const auto xAt = [this](qsizetype at) { return layout.lineForTextPosition(int(at)).cursorToX(int(at)); };
    for (qsizetype start = 0; start < text.size();) {
        qsizetype next = start + 1;
        while (next < text.size() && !MayBreakBefore(text, next)) ++next;
        qsizetype end = next;
        while (end > start && IsBlank(text[end - 1])) --end;
        const bool startsLine = start == 0 || text[start - 1] == QChar::LineSeparator;
        const bool continuesWord = start > 0 && text[start - 1] == kHyphenPoint;
        // Only a round text needs to know where its ink lies.
        QRectF ink;
        if (style.round && end > start) {
            const QTextLine line = layout.lineForTextPosition(int(start));
            // Moves the ink so that y = 0 is the baseline, while x stays that of the unwrapped
            // line; IsInsideEllipse() relies on both.
            ink = InkOf(layout.glyphRuns(int(start), int(end - start))).translated(0, -line.y() - line.ascent());
        }
        pieces.push_back(
            {int(start), int(end), xAt(start), end > start ? xAt(end) : xAt(start), startsLine, continuesWord, ink});
        start = next;
    }
}

// Fills lines greedily. With pieces at 0-100, 110-200 and 210-300 and a width of 210, the second
// ends at 200 and stays, while the third would end at 300 and starts a new line of width 90. A
// piece wider than the width still gets a line, and the caller finds it too wide.
std::vector<TextBlock::Line> TextBlock::Wrap(double width, bool withHyphens) const {
    std::vector<Line> lines;
    const Piece* first = nullptr;
    for (size_t index = 0; index < pieces.size(); ++index) {
        const Piece& piece = pieces[index];
        // Without hyphens, the rest of a word comes along with its first piece.
        size_t whole = index;
        while (!withHyphens && whole + 1 < pieces.size() && pieces[whole + 1].continuesWord) ++whole;
        const bool mayEndInHyphen = withHyphens && whole + 1 < pieces.size() && pieces[whole + 1].continuesWord;
        // Room for the hyphen is kept wherever the word goes on, because the line might end at
        // this piece.
        const double right = pieces[whole].right + (mayEndInHyphen ? hyphenWidth : 0);
        const bool mayBreak = style.wraps && (withHyphens || !piece.continuesWord);
        if (!first || piece.startsLine || (mayBreak && right - first->left > width)) {
            lines.push_back({piece.start, piece.end, 0, index, index});
            first = &piece;
        }
        Line& line = lines.back();
        line.end = piece.end;
        line.last = index;
        line.width = std::max(0.0, piece.right - first->left);
    }
    // Whether a line ends in a hyphen is known once the next line's first piece is, hence a second
    // pass.
    for (size_t index = 0; index + 1 < lines.size(); ++index) {
        if (!pieces[lines[index + 1].first].continuesWord) continue;
        lines[index].isHyphenated = true;
        lines[index].width += hyphenWidth;
    }
    return lines;
}

// Lines are laid out only for the size that is kept, since each layout shapes the whole text again.
bool TextBlock::TryToFit(double size, bool withHyphens, bool isLastTry) {
    const double scale = size / kLayoutSize;
    // The box is measured in layout units instead of scaling the text: at size 32 the scale is
    // 0.5, and a box 200 wide offers 400.
    const double width = box.x / scale;
    std::vector<Line> lines = Wrap(width, withHyphens);
    bool fitting = false;
    if (style.round) {
        for (const double share : kRoundWraps) {
            std::vector<Line> narrower = Wrap(width * share, withHyphens);
            if ((fitting = IsInsideEllipse(narrower, scale))) {
                lines = std::move(narrower);
                break;
            }
        }
    } else {
        double widest = 0;
        for (const Line& line : lines) widest = std::max(widest, line.width);
        // A closing break leaves an empty last line that has no piece, so it is counted here.
        const bool endsInBreak = markup.text.endsWith(QChar::LineSeparator);
        constexpr double kSlack = 0.5;
        fitting = widest * scale <= box.x + kSlack &&
                  double(lines.size() + endsInBreak) * kLineHeight * scale <= box.y + kSlack;
    }
    if (!fitting && !isLastTry) return false;
    fontSize = size;
    toUnits = QTransform::fromScale(scale, scale);
    // Gets the full width even when a narrower wrap won, since alignment is relative to the whole
    // box.
    PlaceLines(lines, width);
    return fitting;
}

// The lines are centred on the box's middle, as a label places them.
bool TextBlock::IsInsideEllipse(const std::vector<Line>& lines, double scale) const {
    const double width = box.x / scale;
    const double height = double(lines.size()) * kLineHeight;
    for (size_t index = 0; index < lines.size(); ++index) {
        const Line& line = lines[index];
        const double start = pieces[line.first].left;
        QRectF ink;
        for (size_t at = line.first; at <= line.last; ++at) ink |= pieces[at].ink.translated(-start, 0);
        if (line.isHyphenated) ink |= hyphenInk.translated(pieces[line.last].right - start, 0);
        if (ink.isNull()) continue;
        ink.translate((width - line.width) * style.alignment - width / 2,
                      double(index) * kLineHeight + kBaseline - height / 2);
        // An ellipse is convex, so when the four corners lie inside it the whole ink box does.
        for (const QPointF corner : {ink.topLeft(), ink.topRight(), ink.bottomLeft(), ink.bottomRight()})
            if (!LiesInEllipse(corner, width / 2, box.y / scale / 2)) return false;
    }
    return true;
}

// The blank before each line becomes its line break. After a hyphen, a line break is put in, and the text after it
// moves up by one letter in the layout; a hyphenation point where a line ends becomes the hyphen.
void TextBlock::PlaceLines(const std::vector<Line>& lines, double width) {
    placed = lines;
    insertions.clear();
    QString broken = Unhyphenated(markup.text);
    // Goes from the last line to the second, so that an insertion does not shift the starts still
    // to come and `insertions` stays sorted. With no lines, the index wraps round to a huge number
    // and the second condition ends the loop.
    for (size_t index = lines.size() - 1; index >= 1 && index < lines.size(); --index) {
        const int start = lines[index].start;
        if (lines[index - 1].isHyphenated) {
            broken[start - 1] = u'-';
            broken.insert(start, QChar::LineSeparator);
            insertions.insert(insertions.begin(), start);
        } else if (EndsCompound(markup.text, start)) {
            broken.insert(start, QChar::LineSeparator);
            insertions.insert(insertions.begin(), start);
        } else {
            broken[start - 1] = QChar::LineSeparator;
        }
    }
    layout.setText(broken);
    QList<QTextLayout::FormatRange> formats = markup.formats;
    for (QTextLayout::FormatRange& range : formats) {
        // The end is converted before `start` is overwritten. With a break inserted at 5, a range
        // from 3 of length 4 becomes one of length 5.
        const int end = ToLayout(range.start + range.length);
        range.start = ToLayout(range.start);
        range.length = end - range.start;
    }
    layout.setFormats(formats);
    taken = {};
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(kUnwrapped);
        const size_t index = line.lineNumber();
        // The layout can have a line beyond the wrapped ones, after a closing break; it gets no
        // width but still adds its height to `taken`.
        const double lineWidth = index < lines.size() ? lines[index].width : 0;
        const double left = (width - lineWidth) * style.alignment;
        const double top = double(index) * kLineHeight;
        line.setPosition({left, top + kBaseline - line.ascent()});
        taken |= QRectF(left, top, lineWidth, kLineHeight);
    }
    layout.endLayout();
}

std::string TextBlock::Unmarked(std::string_view text) {
    return QString::fromUtf8(text).remove(kPhraseMark).remove(kHyphenPoint).toStdString();
}

// Adds the number of breaks inserted at or before `at`. With insertions at 5 and 9, position 4
// stays 4, 5 becomes 6 and 9 becomes 11.
int TextBlock::ToLayout(int at) const {
    return at + int(std::ranges::upper_bound(insertions, at) - insertions.begin());
}

QRectF TextBlock::Bounds() const { return toUnits.mapRect(taken); }

std::vector<QRectF> TextBlock::InkBoxes() const {
    std::vector<QRectF> boxes;
    for (int index = 0; index < layout.lineCount(); ++index) {
        const QTextLine line = layout.lineAt(index);
        const QRectF ink = InkOf(layout.glyphRuns(line.textStart(), line.textLength()));
        if (!ink.isNull()) boxes.push_back(toUnits.mapRect(ink));
    }
    return boxes;
}

QStringList TextBlock::Lines() const {
    QStringList texts;
    for (const Line& line : placed) {
        // Reads the markup, not the layout, so the hyphen that PlaceLines() wrote has to be added
        // again.
        QString shown = markup.text.mid(line.start, line.end - line.start).remove(kPhraseMark).remove(kHyphenPoint);
        texts.append(line.isHyphenated ? shown + u'-' : shown);
    }
    return texts;
}

bool TextBlock::HasAllGlyphs() const {
    const QList<QGlyphRun> runs = layout.glyphRuns();
    // Glyph 0 is what a font shows for a letter it lacks.
    return std::ranges::none_of(runs, [](const QGlyphRun& run) { return run.glyphIndexes().contains(0); });
}

// Plain drawing takes the painter's pen instead of the formats' colours, and draws nothing when
// the markup has sprites.
void TextBlock::Draw(QPainter& painter, bool isPlain) const {
    painter.save();
    painter.setTransform(toUnits, true);
    if (!isPlain)
        layout.draw(&painter, {});
    else if (markup.sprites.empty())
        for (const QGlyphRun& run : layout.glyphRuns()) painter.drawGlyphRun({}, run);
    painter.restore();
}

// Gives one box for each line the span touches, as high as the line pitch and not as the ink, so a
// span that wraps yields several.
std::vector<QRectF> TextBlock::BoxesOf(const Markup::Span& span) const {
    std::vector<QRectF> boxes;
    for (int index = 0; index < layout.lineCount(); ++index) {
        const QTextLine line = layout.lineAt(index);
        const int from = std::max(ToLayout(span.start), line.textStart());
        const int to = std::min(ToLayout(span.start + span.length), line.textStart() + line.textLength());
        if (from >= to) continue;
        const double left = line.cursorToX(from);
        boxes.push_back(toUnits.mapRect(QRectF(left, index * kLineHeight, line.cursorToX(to) - left, kLineHeight)));
    }
    return boxes;
}

}  // namespace lumarix
