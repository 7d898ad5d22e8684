#pragma once

#include <memory>
#include <vector>

#include "events/calendar/awards/ShelfPostament.h"

namespace lumarix {

/// A row of places for past trophies, filled from the player record.
class TrophyShelf {
public:
    /// Puts a postament into each node.
    explicit TrophyShelf(const std::vector<Node*>& places);

    /// Shows the latest trophies that fit, leaving out those of one event.
    void Fill(int exceptEventId = 0);

private:
    std::vector<std::unique_ptr<ShelfPostament>> postaments;
};

}  // namespace lumarix
