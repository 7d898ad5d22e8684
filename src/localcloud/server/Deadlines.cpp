/*
 * Keeps a deadline per open connection, while one background thread shuts down the sockets that
 * overrun theirs. Callers and thread share `entries` under `mutex`. `Open` adds a connection,
 * `Set` only moves the deadline of a known one, and `Close` removes it.
 */
#include "localcloud/server/Deadlines.h"

#include <algorithm>

#include <sys/socket.h>

namespace lumarix::localcloud {
namespace {

constexpr std::chrono::milliseconds kShortestPeriod(10);

}  // namespace

// `watch` is declared last, so its thread starts after the mutex and map exist and is joined
// before they go.
Deadlines::Deadlines(std::chrono::milliseconds period)
    : watch([this, period](std::stop_token stop) { CutOffLate(stop, std::max(period, kShortestPeriod)); }) {}

void Deadlines::Open(const MHD_Connection* connection, int socket, Clock::time_point by) {
    const std::scoped_lock lock(mutex);
    entries.insert_or_assign(connection, Entry{.socket = socket, .by = by});
}

void Deadlines::Set(const MHD_Connection* connection, Clock::time_point by) {
    const std::scoped_lock lock(mutex);
    if (const auto entry = entries.find(connection); entry != entries.end()) entry->second.by = by;
}

unsigned Deadlines::Answered(const MHD_Connection* connection) {
    const std::scoped_lock lock(mutex);
    const auto entry = entries.find(connection);
    return entry == entries.end() ? 1 : ++entry->second.answers;
}

void Deadlines::Close(const MHD_Connection* connection) {
    const std::scoped_lock lock(mutex);
    entries.erase(connection);
}

void Deadlines::CutOffLate(std::stop_token stop, std::chrono::milliseconds period) {
    std::unique_lock lock(mutex);
    while (!stop.stop_requested()) {
        // The predicate is always false, so only the period's end or a stop request ends the wait,
        // which releases the mutex meanwhile.
        woken.wait_for(lock, stop, period, [] { return false; });
        const auto now = Clock::now();
        for (auto& [connection, entry] : entries) {
            if (entry.by > now) continue;
            shutdown(entry.socket, SHUT_RDWR);
            // Keeps later rounds from shutting the socket again, unless `Set` gives a new
            // deadline.
            entry.by = Clock::time_point::max();
        }
    }
}

}  // namespace lumarix::localcloud
