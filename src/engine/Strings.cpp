/*
 * Plain text helpers: replacing, splitting and joining work on bytes, while the others pass
 * through `QString` and read their input as UTF-8.
 */
#include "engine/Strings.h"

#include <QString>
#include <QUrl>

namespace lumarix {

std::string Replace(std::string text, std::string_view what, std::string_view with) {
    // An empty search text is found at every position, so the loop below would never end.
    if (what.empty()) return text;
    // The search goes on behind the inserted text: replacing "a" with "aa" turns "aba" into
    // "aabaa".
    for (size_t at = text.find(what); at != text.npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    // Starting with one part makes an empty text give one empty part.
    std::vector<std::string> parts(1);
    for (const char letter : text) {
        if (letter == separator)
            parts.emplace_back();
        else
            parts.back() += letter;
    }
    return parts;
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
    std::string joined;
    for (const std::string& part : parts) joined.append(&part == parts.data() ? "" : separator).append(part);
    return joined;
}

std::string Trim(std::string_view text) { return QString::fromUtf8(text).trimmed().toStdString(); }
std::string ToLower(std::string_view text) { return QString::fromUtf8(text).toLower().toStdString(); }
std::string ToUpper(std::string_view text) { return QString::fromUtf8(text).toUpper().toStdString(); }
std::string UrlEscape(std::string_view text) { return QUrl::toPercentEncoding(QString::fromUtf8(text)).toStdString(); }

}  // namespace lumarix
