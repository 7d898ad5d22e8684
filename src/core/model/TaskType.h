#pragma once

#include <span>
#include <string_view>

namespace lumarix {

/// The medium of a level.
enum class TaskType { Text, Image, Sound };

inline std::span<const std::string_view> MemberNames(TaskType) {
    static constexpr std::string_view kNames[] = {"Text", "Image", "Sound"};
    return kNames;
}

}  // namespace lumarix
