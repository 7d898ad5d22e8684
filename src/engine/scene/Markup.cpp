/*
 * Turns tagged text into plain text plus format ranges, link spans and sprite spans that index
 * into it. Parse walks the tags and copies the text between them; Close records a tag's range once
 * its end is known.
 */
#include "engine/scene/Markup.h"

#include <QRegularExpression>
#include <algorithm>

namespace lumarix {
namespace {

struct OpenTag {
    QString name;
    QString value;
    int start;
};

QTextCharFormat FormatOf(const OpenTag& tag) {
    QTextCharFormat format;
    if (tag.name == u"b") format.setFontWeight(QFont::ExtraBold);
    if (tag.name == u"i") format.setFontItalic(true);
    if (tag.name == u"u") format.setFontUnderline(true);
    if (tag.name == u"color") format.setForeground(QColor(tag.value));
    if (tag.name == u"sprite") {
        format.setForeground(Qt::transparent);
        // A percentage of the usual spacing, so the hidden letter holds a wider place for the
        // sprite.
        format.setFontLetterSpacing(150);
    }
    return format;
}

void Close(Markup& markup, const OpenTag& tag) {
    // Covers what was added since the tag opened: a plain "a" followed by a bold "cd" gives start
    // 1 and length 2.
    const int length = int(markup.text.size()) - tag.start;
    // Inner tags close first, and must be applied last to win.
    markup.formats.prepend({tag.start, length, FormatOf(tag)});
    if (tag.name == u"link") markup.links.push_back({tag.start, length, tag.value});
    if (tag.name == u"sprite") markup.sprites.push_back({tag.start, length, tag.value});
}

}  // namespace

Markup Markup::Plain(const QString& source) {
    return {QString(source).replace(u'\n', QChar::LineSeparator), {}, {}, {}};
}

Markup Markup::Parse(const QString& source) {
    static const QRegularExpression kTag(R"re(<(/?)(br|b|i|u|color|link|sprite)(?:(?: name)?="?([^">]*)"?)?>)re");
    Markup markup;
    std::vector<OpenTag> open;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& match : kTag.globalMatch(source)) {
        markup.text += source.mid(copied, match.capturedStart() - copied);
        copied = match.capturedEnd();
        // A closing tag without an opener is still left out of the text.
        const OpenTag tag{match.captured(2), match.captured(3), int(markup.text.size())};
        if (tag.name == u"br") {
            markup.text += u'\n';
        } else if (tag.name == u"sprite") {
            markup.text += u'W';
            Close(markup, tag);
        } else if (match.capturedLength(1) == 0) {
            open.push_back(tag);
        } else if (const auto opener = std::ranges::find(open, tag.name, &OpenTag::name); opener != open.end()) {
            Close(markup, *opener);
            open.erase(opener);
        }
    }
    markup.text += source.mid(copied);
    // Swaps one character for one, so the ranges already recorded stay right. QTextLayout breaks
    // lines at this separator, not at a newline.
    markup.text.replace(u'\n', QChar::LineSeparator);
    // Runs after the tail is added, so an unclosed tag reaches to the end of the text.
    for (const OpenTag& tag : open) Close(markup, tag);
    return markup;
}

}  // namespace lumarix
