#pragma once

#include "app/Adapters.h"
#include "engine/Files.h"
#include "engine/Strings.h"
#include "journeys/Journey.h"

namespace lumarix {

/// A journey on which the network misbehaves.
class CloudJourney : public Journey {
protected:
    Network& Net() { return player->game.adapters->network; }

    /// From now on, for every request whose address contains `part`.
    void Break(std::string part, Network::Fault fault) {
        Net().interfere = [=](const HttpRequest& request) {
            return Contains(request.url, part) ? fault : Network::Fault();
        };
    }
    void Mend() { Net().interfere = {}; }

    std::string LogText() const { return ReadFile(options.dataFolder / "lumarix.log").value_or(""); }
};

}  // namespace lumarix
