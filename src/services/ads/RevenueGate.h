#pragma once

#include "engine/Clock.h"

namespace lumarix {

/// Networks sometimes report one impression twice. No two real ones come this close together.
struct RevenueGate {
    static constexpr std::chrono::seconds kQuietTime{2};

    bool IsDuplicate(Instant now) const { return now <= lastTimeOnAdRevenuePaidEventLogged + kQuietTime; }

    Instant lastTimeOnAdRevenuePaidEventLogged = Clock::Now();
};

}  // namespace lumarix
