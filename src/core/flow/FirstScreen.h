#pragma once

namespace lumarix {

/// Takes the player straight to what they came for: the choice of language, or the level they have reached.
void OpenFirstScreen();

}  // namespace lumarix
