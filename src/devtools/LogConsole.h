#pragma once

#include "engine/Log.h"
#include "engine/scene/Component.h"

namespace lumarix {

/// Warnings and errors, as plain text in their colours. Only the lines in view have scene items.
class LogConsole final : public Component {
public:
    explicit LogConsole(Node& parent);

    void Clear();
    void HandleLog(LogType type, const std::string& logString);

private:
    struct Line {
        std::string text;
        Color color;
    };

    double RowHeight() const { return rows.front()->Size().y; }
    void FillRows();

    ScrollView& view = Found{Root()};
    Node& logText = Find("logText");
    const std::vector<Label*> rows = FindAll<Label>("row");
    std::vector<Line> lines;
};

}  // namespace lumarix
