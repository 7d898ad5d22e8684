/*
 * Switches the running game's network and sets its cloud's remote values directly, without any
 * tap.
 */
#include "app/Adapters.h"
#include "driver/Player.h"

namespace lumarix {

void Player::SetNetwork(bool isOn) { game.adapters->network.isOn = isOn; }

void Player::SetRemote(const std::string& key, const std::string& value) {
    game.adapters->network.cloud.SetRemoteValue(key, value);
}

}  // namespace lumarix
