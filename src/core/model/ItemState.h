#pragma once

namespace lumarix {

/// Where a main level stands: all right, played, skipped, open to play, not yet open.
enum class ItemState { done, passed, skiped, playing, closed };

}  // namespace lumarix
