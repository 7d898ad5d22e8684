#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace lumarix {

/// Nothing when the file is missing or cannot be read. Safe on the worker.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

enum class FileAccess { Usual, OwnerOnly };

/// Replaces a file in one step: after a kill or a full disk it is the old one or the new one. Safe on the worker.
[[nodiscard]] bool WriteFile(const std::filesystem::path& path, std::string_view bytes,
                             FileAccess access = FileAccess::Usual);

}  // namespace lumarix
