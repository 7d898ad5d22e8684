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
constexpr double kNarrowest = 0.75;
constexpr double kUnwrapped = 1e6;

bool IsBlank(QChar letter) {
    return letter.isSpace() || letter == TextBlock::kPhraseMark || letter == QChar::LineSeparator;
}

// A mark that belongs to the word before it, as in French "Bravo !", stays on that word's line; one that opens,
// as in "« Oui »", stays with the word after it.
bool Closes(QChar letter) { return QStringView(u"!?:;.,)]}»%…、。，．！？）」』〉》").contains(letter); }
bool Opens(QChar letter) { return QStringView(u"([{«¿¡„“「『〈《").contains(letter); }

// A compound such as "Baden-Württemberg" may go on after its hyphen, but "-5" stays whole.
bool EndsCompound(const QString& text, qsizetype at) {
    return text[at - 1] == u'-' && at >= 2 && text[at - 2].isLetter() && text[at].isLetter();
}

/// Whether a line may begin at `at`.
bool MayBreakBefore(const QString& text, qsizetype at) {
    const QChar before = text[at - 1];
    const QChar next = text[at];
    if (before == QChar::LineSeparator) return true;
    if (EndsCompound(text, at)) return true;
    if (!IsBlank(before) || IsBlank(next) || Closes(next)) return false;
    qsizetype word = at - 1;
    while (word > 0 && IsBlank(text[word - 1])) --word;
    return word > 0 && !Opens(text[word - 1]);
}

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
    QTextOption option;
    option.setWrapMode(QTextOption::ManualWrap);
    option.setUseDesignMetrics(true);
    layout.setTextOption(option);
    MeasurePieces();

    const double smallest = std::min(style.fontSize, kSmallestFont);
    for (int shrunk = 0;; ++shrunk) {
        const double size = style.fontSize * std::pow(kShrinkStep, shrunk);
        if (size <= smallest) break;
        if (TryToFit(size, 1)) return;
    }
    for (const double narrowing : {1.0, 0.91, 0.83})
        if (TryToFit(smallest, narrowing)) return;
    fits = TryToFit(smallest, kNarrowest, true);
}

void TextBlock::MeasurePieces() {
    const QString& text = markup.text;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
        line.setLineWidth(kUnwrapped);
    layout.endLayout();

    const auto xAt = [this](qsizetype at) { return layout.lineForTextPosition(int(at)).cursorToX(int(at)); };
    for (qsizetype start = 0; start < text.size();) {
        qsizetype next = start + 1;
        while (next < text.size() && !MayBreakBefore(text, next)) ++next;
        qsizetype end = next;
        while (end > start && IsBlank(text[end - 1])) --end;
        const bool startsLine = start == 0 || text[start - 1] == QChar::LineSeparator;
        pieces.push_back({int(start), int(end), xAt(start), end > start ? xAt(end) : xAt(start), startsLine});
        start = next;
    }
}

std::vector<TextBlock::Line> TextBlock::Wrap(double width) const {
    std::vector<Line> lines;
    const Piece* first = nullptr;
    for (const Piece& piece : pieces) {
        if (!first || piece.startsLine || (style.wraps && piece.right - first->left > width)) {
            lines.push_back({piece.start, piece.end, 0});
            first = &piece;
        }
        lines.back().end = piece.end;
        lines.back().width = std::max(0.0, piece.right - first->left);
    }
    return lines;
}

// Lines are laid out only for the size that is kept, since each layout shapes the whole text again.
bool TextBlock::TryToFit(double size, double narrowing, bool isLastTry) {
    const double scale = size / kLayoutSize;
    const QTransform units = QTransform::fromScale(scale * narrowing, scale);
    const double width = box.x / units.m11();
    const std::vector<Line> lines = Wrap(width);
    double widest = 0;
    for (const Line& line : lines) widest = std::max(widest, line.width);
    const bool endsInBreak = markup.text.endsWith(QChar::LineSeparator);
    constexpr double kSlack = 0.5;
    const bool fitting = widest * units.m11() <= box.x + kSlack &&
                         double(lines.size() + endsInBreak) * kLineHeight * scale <= box.y + kSlack;
    if (!fitting && !isLastTry) return false;
    fontSize = size;
    toUnits = units;
    PlaceLines(lines, width);
    return fitting;
}

// The blank before each line becomes its line break. After a hyphen, a line break is put in, and the text after it
// moves up by one letter in the layout.
void TextBlock::PlaceLines(const std::vector<Line>& lines, double width) {
    placed = lines;
    insertions.clear();
    QString broken = markup.text;
    for (size_t index = lines.size() - 1; index >= 1 && index < lines.size(); --index) {
        const int start = lines[index].start;
        if (EndsCompound(markup.text, start)) {
            broken.insert(start, QChar::LineSeparator);
            insertions.insert(insertions.begin(), start);
        } else {
            broken[start - 1] = QChar::LineSeparator;
        }
    }
    layout.setText(broken);
    QList<QTextLayout::FormatRange> formats = markup.formats;
    for (QTextLayout::FormatRange& range : formats) {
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
        const double lineWidth = index < lines.size() ? lines[index].width : 0;
        const double left = (width - lineWidth) * style.alignment;
        const double top = double(index) * kLineHeight;
        line.setPosition({left, top + kBaseline - line.ascent()});
        taken |= QRectF(left, top, lineWidth, kLineHeight);
    }
    layout.endLayout();
}

int TextBlock::ToLayout(int at) const {
    return at + int(std::ranges::upper_bound(insertions, at) - insertions.begin());
}

QRectF TextBlock::Bounds() const { return toUnits.mapRect(taken); }

QStringList TextBlock::Lines() const {
    QStringList texts;
    for (const Line& line : placed)
        texts.append(markup.text.mid(line.start, line.end - line.start).remove(kPhraseMark));
    return texts;
}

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
        const int from = std::max(ToLayout(span.start), line.textStart());
        const int to = std::min(ToLayout(span.start + span.length), line.textStart() + line.textLength());
        if (from >= to) continue;
        const double left = line.cursorToX(from);
        boxes.push_back(toUnits.mapRect(QRectF(left, index * kLineHeight, line.cursorToX(to) - left, kLineHeight)));
    }
    return boxes;
}

}  // namespace lumarix
