#pragma once

namespace lumarix {

/// What is known about a cell.
enum class AnswerType { Default, Right, Wrong };

/// What a cell shows.
enum class ItemType { Text, Image, Sound };

}  // namespace lumarix
