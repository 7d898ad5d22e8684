#pragma once

#include <string>
#include <vector>

namespace lumarix {

struct Task;

/// A picture or sound that lies beside a level file.
struct MediaFile {
    std::string name;
    bool isImage;
    /// Named by the level's last text. A download checks for failure before each text but not after the last one,
    /// so only this file's failure reaches the end of the level's download and is logged there.
    bool isNamedLast = false;
};

/// The media a level names, question first and then pair by pair. A text level has none, whatever its words contain.
std::vector<MediaFile> MediaOf(const Task& task);

}  // namespace lumarix
