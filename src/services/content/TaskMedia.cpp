/*
 * Finds a level's media by its texts: one that contains a marker names a file, and the text
 * without the marker is the name.
 */
#include "services/content/TaskMedia.h"

#include "core/model/Task.h"
#include "engine/Strings.h"

namespace lumarix {
namespace {

void AddNamedBy(const std::string& text, std::vector<MediaFile>& media) {
    // The image marker is tried first, so a text with both counts as a picture.
    for (const std::string_view marker : {kImageMarker, kSoundMarker}) {
        if (!Contains(text, marker)) continue;
        media.push_back({Replace(text, marker, ""), marker == kImageMarker});
        return;
    }
}

}  // namespace

std::vector<MediaFile> MediaOf(const Task& task) {
    std::vector<MediaFile> media;
    if (task.Type() == TaskType::Text) return media;
    AddNamedBy(task.Question, media);
    for (const QuestionItem& item : task.QuestionItemArray) {
        AddNamedBy(item.Title, media);
        AddNamedBy(item.Answer, media);
    }
    const std::string& lastText = task.QuestionItemArray.empty() ? task.Question : task.QuestionItemArray.back().Answer;
    // The list can't be empty here: lastText was the last text passed to AddNamedBy, so its file
    // is at the back.
    if (Contains(lastText, kImageMarker) || Contains(lastText, kSoundMarker)) media.back().isNamedLast = true;
    return media;
}

}  // namespace lumarix
