#pragma once

#include <string>

namespace lumarix {

class Player;

/// Carries out one line of the driver's language, and gives the line of JSON that answers it.
std::string Execute(Player& player, const std::string& line);

}  // namespace lumarix
