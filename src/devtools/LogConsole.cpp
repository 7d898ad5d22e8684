/*
 * Breaks messages into lines of limited width and keeps them until cleared, while a fixed set of
 * row labels is reused to show the part in view. Adding lines stretches the text's height, and the
 * scroll event refills the rows.
 */
#include "devtools/LogConsole.h"

namespace lumarix {
namespace {

constexpr Color kErrorColor = Color::Hex(0xFF0000);
constexpr Color kWarningColor = Color::Hex(0x005500);
constexpr int kLettersPerLine = 72;

// In UTF-8 the bytes that continue a letter have the form 10xxxxxx. Counting only the others makes
// é one letter and never splits it between lines.
bool BeginsLetter(char byte) { return (byte & 0xC0) != 0x80; }

std::vector<std::string> BreakIntoLines(std::string_view message) {
    std::vector<std::string> lines(1);
    int letters = 0;
    for (const char byte : message) {
        if (byte == '\n' || (BeginsLetter(byte) && letters == kLettersPerLine)) {
            lines.emplace_back();
            letters = 0;
        }
        if (byte == '\n') continue;
        lines.back() += byte;
        letters += BeginsLetter(byte);
    }
    return lines;
}

}  // namespace

LogConsole::LogConsole(Node& parent) : Component("LogConsole", parent) {
    view.Scrolled.Subscribe(*this, [this] { FillRows(); });
}

void LogConsole::Clear() {
    lines.clear();
    logText.SetHeight(0);
    view.ScrollTo(0);
}

void LogConsole::HandleLog(LogType type, const std::string& logString) {
    if (type == LogType::Log) return;
    // Measured before the height grows, which would move the end away. Someone who has scrolled up
    // by more than a row is left where they are.
    const bool wasAtTheEnd = view.Offset() >= view.MaxOffset() - RowHeight();
    for (std::string& text : BreakIntoLines(logString))
        lines.push_back({std::move(text), type == LogType::Error ? kErrorColor : kWarningColor});
    logText.SetHeight(RowHeight() * static_cast<double>(lines.size()));
    if (wasAtTheEnd) view.ScrollTo(view.MaxOffset());
}

void LogConsole::FillRows() {
    const auto first = static_cast<size_t>(std::max(0.0, view.Offset() / RowHeight()));
    for (size_t index = first; index < first + rows.size(); ++index) {
        Label& row = *rows[index % rows.size()];  // a line keeps its row while it is in view
        row.SetActive(index < lines.size());
        if (!row.IsActive()) continue;
        row.SetY(-RowHeight() * static_cast<double>(index));
        row.SetText(lines[index].text);
        row.SetColor(lines[index].color);
    }
}

}  // namespace lumarix
