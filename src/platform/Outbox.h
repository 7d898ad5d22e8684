#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/Event.h"

namespace lumarix {

/// Something that left the game.
struct OutboxEntry {
    using Value = std::variant<std::string, int64_t, double, bool>;
    using Params = std::vector<std::pair<std::string, Value>>;

    /// "analytics", "attribution", "conversion", "crash", "notification", "topic", "url", "report", "sound", "haptic".
    std::string kind;
    std::string name;
    Params params;
};

/// Adapters announce here what they send out, for whoever watches the game from outside.
namespace Outbox {

inline Event<const OutboxEntry&> Sent;

inline void Note(std::string kind, std::string name, OutboxEntry::Params params = {}) {
    Sent({std::move(kind), std::move(name), std::move(params)});
}

}  // namespace Outbox
}  // namespace lumarix
