#pragma once

#include <QTextLayout>
#include <vector>

namespace lumarix {

/// A text with its tags taken out. The tags are `<b>`, `<i>`, `<u>`, `<color=#RRGGBB>`, `<link="address">`, `<br>`
/// and `<sprite name="Name">`; anything else stands as it is written.
struct Markup {
    struct Span {
        int start = 0;
        int length = 0;
        QString name;
    };

    static Markup Plain(const QString& source);
    static Markup Parse(const QString& source);

    QString text;
    QList<QTextLayout::FormatRange> formats;
    std::vector<Span> links;
    /// Each stands on one invisible letter, which keeps its place in the line.
    std::vector<Span> sprites;
};

}  // namespace lumarix
