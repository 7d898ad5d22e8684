#pragma once

#include <string>
#include <vector>

namespace lumarix {

struct Task;

/// A picture or sound that lies beside a level file.
struct MediaFile {
    std::string name;
    bool isImage;
};

/// The media a level names, question first and then pair by pair. A text level has none, whatever its words contain.
std::vector<MediaFile> MediaOf(const Task& task);

}  // namespace lumarix
