#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <unordered_map>

struct MHD_Connection;

namespace lumarix::localcloud {

/// When each open connection has to have done its part: sent its request, or taken its answer. A connection that
/// has not is shut down, which its server then finds as a connection closed by the client. Safe from any thread.
class Deadlines {
public:
    using Clock = std::chrono::steady_clock;

    /// Looks for late connections every `period`.
    explicit Deadlines(std::chrono::milliseconds period);

    void Open(const MHD_Connection* connection, int socket, Clock::time_point by);
    void Set(const MHD_Connection* connection, Clock::time_point by);
    /// Counts an answer on the connection, and gives the number so far.
    unsigned Answered(const MHD_Connection* connection);
    /// Called before the connection's socket is closed, so that no other connection's can be shut in its place.
    void Close(const MHD_Connection* connection);

private:
    struct Entry {
        int socket;
        Clock::time_point by;
        unsigned answers = 0;
    };

    void CutOffLate(std::stop_token stop, std::chrono::milliseconds period);

    std::mutex mutex;
    std::condition_variable_any woken;
    std::unordered_map<const MHD_Connection*, Entry> entries;
    std::jthread watch;
};

}  // namespace lumarix::localcloud
