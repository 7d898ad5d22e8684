#include "localcloud/Allowance.h"

#include <algorithm>

namespace lumarix::localcloud {
namespace {

// Loopback has millions of addresses, so the clients that are remembered are bounded too.
constexpr std::size_t kMostClients = 4096;

}  // namespace

bool Allowance::Take(const std::string& client, std::int64_t now) {
    if (!clients.contains(client) && clients.size() >= kMostClients) Forget(now);
    Bucket& mine = clients.try_emplace(client, Bucket{each.burst, now}).first->second;
    mine = {Refilled(mine, each, now), now};
    all = {Refilled(all, overall, now), now};
    if (mine.turns < 1 || all.turns < 1) return false;
    mine.turns -= 1;
    all.turns -= 1;
    return true;
}

double Allowance::Refilled(const Bucket& bucket, const Rate& rate, std::int64_t now) {
    const double waited = static_cast<double>(std::max<std::int64_t>(now - bucket.time, 0));
    return std::min(rate.burst, bucket.turns + waited / rate.refillSeconds);
}

// Whoever is full again has nothing to remember. When even that is not enough, only the overall bucket holds.
void Allowance::Forget(std::int64_t now) {
    std::erase_if(clients, [&](const auto& entry) { return Refilled(entry.second, each, now) >= each.burst; });
    if (clients.size() >= kMostClients) clients.clear();
}

}  // namespace lumarix::localcloud
