#pragma once

#include <filesystem>

namespace lumarix {

/// Makes sure that a folder for downloads exists. A nearly full disk gets no new one.
bool CreateDirectory(const std::filesystem::path& path);

/// Unlike the library's, this never throws, whatever the path.
bool Exists(const std::filesystem::path& path);

}  // namespace lumarix
