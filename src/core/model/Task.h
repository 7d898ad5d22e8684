#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/model/TaskType.h"

namespace lumarix {

/// A title or an answer that starts with one of these names a media file of the level.
inline constexpr std::string_view kImageMarker = "_image_";
inline constexpr std::string_view kSoundMarker = "_sound_";

/// One pair of a level.
struct QuestionItem {
    std::string Title;
    std::string Answer;
};

/// A level file.
struct Task {
    /// Throws when the text is no level file. What it holds is not judged here.
    static Task FromJson(std::string_view text);

    /// Throws when `type` names no `TaskType`.
    TaskType Type() const;
    /// Why the rings cannot be built from this level; empty when they can.
    std::string FindDefect() const;

    std::string type;
    std::string Question;
    std::string Info;  ///< The subject, for analytics.
    std::vector<QuestionItem> QuestionItemArray;
};

}  // namespace lumarix
