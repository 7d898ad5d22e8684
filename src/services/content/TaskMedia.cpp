#include "services/content/TaskMedia.h"

#include "core/model/Task.h"

namespace lumarix {
namespace {

std::string Without(std::string text, std::string_view marker) {
    for (std::size_t at = 0; (at = text.find(marker, at)) != std::string::npos;) text.erase(at, marker.size());
    return text;
}

void AddNamedBy(const std::string& text, std::vector<MediaFile>& media) {
    for (const std::string_view marker : {kImageMarker, kSoundMarker}) {
        if (text.find(marker) == std::string::npos) continue;
        media.push_back({Without(text, marker), marker == kImageMarker});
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
    return media;
}

}  // namespace lumarix
