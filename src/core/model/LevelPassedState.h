#pragma once

namespace lumarix {

/// How the player left a level. The values go to analytics.
enum class LevelPassedState { Skipped, WithoutLike, Dislike, Like };

}  // namespace lumarix
