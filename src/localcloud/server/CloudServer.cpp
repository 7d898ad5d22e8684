/*
 * Puts a LocalCloud behind libmicrohttpd on the loopback address. Notify gives each connection a
 * Line, Begin gives each request an Exchange, and the library then calls Access repeatedly: with
 * the headers alone, with pieces of the body, and finally with no data, when the cloud answers.
 * Deadlines are moved at each of these stages. Body bytes are counted across all the library's
 * threads, so an Exchange must be let go through Forget, which gives its share back.
 */
#include "localcloud/server/CloudServer.h"

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <utility>
#include <vector>

#include <arpa/inet.h>
#include <microhttpd.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include "localcloud/LocalCloud.h"
#include "localcloud/server/Deadlines.h"
#include "localcloud/server/Framing.h"

namespace lumarix::localcloud {
namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kLoopback = "127.0.0.1";

/// One request, from its first line to its answer.
struct Exchange {
    std::string target;  ///< as the client sent it, still percent-encoded, with its query
    std::string body;
    // Set by Screen from the method and target; 0 means that no body is accepted.
    std::size_t largestBody = 0;
    std::size_t counted = 0;  ///< bytes of this body among those in flight
    // Tells the handler's first call, which brings headers only, from the later ones.
    bool isScreened = false;
    // Set when the library has accepted a refusal, so that Step does not queue a second answer at
    // the end of the body.
    bool isAnswered = false;
    int refusal = 0;  ///< once refused, what is left of the body is thrown away
};

/// What a connection holds. The library tells of a request's end only once the request has reached the handler, so
/// one that it refused itself, for its headers, is let go here with the next or with the connection.
struct Line {
    std::unique_ptr<Exchange> exchange;
};

// Returns what Notify stored for the connection, so it holds only between the connection's start
// and its close.
Line& LineOf(MHD_Connection* connection) {
    return *static_cast<Line*>(MHD_get_connection_info(connection, MHD_CONNECTION_INFO_SOCKET_CONTEXT)->socket_context);
}

// Lengths and codings are kept as lists so that FramingOf sees repeated headers too. The views
// point into the library's memory and are used only while Screen runs.
struct Headers {
    std::size_t count = 0;
    std::vector<std::string_view> lengths;
    std::vector<std::string_view> codings;
};

MHD_Result CountHeader(void* headers, MHD_ValueKind, const char* name, const char* value) {
    auto& seen = *static_cast<Headers*>(headers);
    ++seen.count;
    if (strcasecmp(name, MHD_HTTP_HEADER_CONTENT_LENGTH) == 0) seen.lengths.emplace_back(value);
    if (strcasecmp(name, MHD_HTTP_HEADER_TRANSFER_ENCODING) == 0) seen.codings.emplace_back(value);
    // Anything but MHD_YES would end the walk over the headers early.
    return MHD_YES;
}

MHD_Result CopyHeader(void* request, MHD_ValueKind, const char* name, const char* value) {
    // A client's own copy of this header is dropped in any letter case, leaving RequestOf to
    // supply the value from the socket.
    if (strcasecmp(name, LocalCloud::kClientHeader) != 0) static_cast<HttpRequest*>(request)->headers[name] = value;
    return MHD_YES;
}

// The text is empty when the library gives no address or one that is not IPv4.
std::string ClientOf(MHD_Connection* connection) {
    const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
    if (!info || info->client_addr->sa_family != AF_INET) return {};
    std::array<char, INET_ADDRSTRLEN> text{};
    inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(info->client_addr)->sin_addr, text.data(), text.size());
    return text.data();
}

// The body is copied because the response may be gone before the library has sent it. Destroying
// the answer gives up only this function's reference; a queued answer lives on until it is sent.
// MHD_NO means that nothing was queued.
MHD_Result Queue(MHD_Connection* connection, const HttpResponse& response, bool isLast) {
    MHD_Response* answer = MHD_create_response_from_buffer(
        response.body.size(), const_cast<char*>(response.body.data()), MHD_RESPMEM_MUST_COPY);
    if (!answer) return MHD_NO;
    if (!response.contentType.empty())
        MHD_add_response_header(answer, MHD_HTTP_HEADER_CONTENT_TYPE, response.contentType.c_str());
    if (isLast) MHD_add_response_header(answer, MHD_HTTP_HEADER_CONNECTION, "close");
    const MHD_Result queued = MHD_queue_response(connection, response.status, answer);
    MHD_destroy_response(answer);
    return queued;
}

int ListenOnLoopback(int port) {
    const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int on = 1;
    // Only SO_REUSEADDR: sharing a port that is taken would split the devices between two clouds.
    setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port)), .sin_addr = {}};
    inet_pton(AF_INET, kLoopback, &address.sin_addr);
    // A failed socket() is caught here as well, since the calls above merely fail on a descriptor
    // of -1.
    if (listener < 0 || bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener, SOMAXCONN) != 0) {
        if (listener >= 0) close(listener);
        throw std::runtime_error("cannot listen on port " + std::to_string(port));
    }
    return listener;
}

// Asks the socket itself, because with port 0 the system has chosen the number.
int PortOf(int listener) {
    sockaddr_in address{};
    socklen_t length = sizeof address;
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    return ntohs(address.sin_port);
}

// Rounds up: 1500 ms becomes 2 s, and 400 ms becomes 1 s instead of 0, which the library would
// take as no timeout at all.
unsigned SecondsAtLeast(std::chrono::milliseconds time) {
    return static_cast<unsigned>(std::chrono::ceil<std::chrono::seconds>(time).count());
}

}  // namespace

class CloudServer::Daemon {
public:
    Daemon(LocalCloud& cloud, int listener, std::string origin, Limits limits)
        : cloud(cloud), origin(std::move(origin)), limits(limits), deadlines(Shortest(limits) / 10) {
        // An option's value is an integer wide enough for a pointer, so the callbacks have to be
        // cast to fit.
        const auto callback = [](auto function) { return reinterpret_cast<std::intptr_t>(function); };
        const unsigned backstop = SecondsAtLeast(std::max({limits.request, limits.answer, limits.idle}));
        std::array options{
            MHD_OptionItem{MHD_OPTION_LISTEN_SOCKET, listener, nullptr},
            MHD_OptionItem{MHD_OPTION_THREAD_POOL_SIZE, limits.threads, nullptr},
            MHD_OptionItem{MHD_OPTION_CONNECTION_LIMIT, limits.connections, nullptr},
            MHD_OptionItem{MHD_OPTION_PER_IP_CONNECTION_LIMIT, limits.connectionsPerClient, nullptr},
            // What a connection holds at most, its request line and headers among it.
            MHD_OptionItem{MHD_OPTION_CONNECTION_MEMORY_LIMIT, static_cast<std::intptr_t>(limits.headerBytes), nullptr},
            // Only a backstop: the deadlines cut a connection off sooner.
            MHD_OptionItem{MHD_OPTION_CONNECTION_TIMEOUT, backstop, nullptr},
            MHD_OptionItem{MHD_OPTION_NOTIFY_CONNECTION, callback(&Daemon::Notify), this},
            MHD_OptionItem{MHD_OPTION_URI_LOG_CALLBACK, callback(&Daemon::Begin), this},
            MHD_OptionItem{MHD_OPTION_NOTIFY_COMPLETED, callback(&Daemon::End), this},
            MHD_OptionItem{MHD_OPTION_UNESCAPE_CALLBACK, callback(&Daemon::KeepEscaped), nullptr},
            MHD_OptionItem{MHD_OPTION_END, 0, nullptr}};
        // The library's threads may call back before this returns. All members are built by then,
        // and no callback reads the pointer being assigned here.
        daemon = MHD_start_daemon(MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_EPOLL, 0, nullptr, nullptr, &Daemon::Access,
                                  this, MHD_OPTION_ARRAY, options.data(), MHD_OPTION_END);
        if (!daemon) {
            close(listener);
            throw std::runtime_error("cannot start the server");
        }
    }

    // Stopping ends the library's threads and closes the connections, which still calls Notify;
    // the members it uses are destroyed only after this body.
    ~Daemon() { MHD_stop_daemon(daemon); }

    void Wait() {
        std::unique_lock lock(mutex);
        // The flag makes a Stop that came before the wait count, and a spurious wake-up not count.
        stopped.wait(lock, [this] { return isStopped; });
    }

    // Only wakes Wait. Requests are still served until the Daemon is destroyed.
    void Stop() {
        const std::scoped_lock lock(mutex);
        isStopped = true;
        stopped.notify_all();
    }

private:
    static std::chrono::milliseconds Shortest(const Limits& limits) {
        return std::min({limits.request, limits.answer, limits.idle});
    }

    // The cloud reads paths still percent-encoded, as the client wrote them.
    static std::size_t KeepEscaped(void*, MHD_Connection*, char* text) { return std::strlen(text); }

    static void Notify(void* self, MHD_Connection* connection, void** line, MHD_ConnectionNotificationCode code) {
        auto& daemon = *static_cast<Daemon*>(self);
        if (code == MHD_CONNECTION_NOTIFY_CLOSED) {
            daemon.deadlines.Close(connection);
            // An exchange may still be held here, and its bytes must leave the shared count before
            // the Line is deleted.
            daemon.Forget(*static_cast<Line*>(*line));
            delete static_cast<Line*>(std::exchange(*line, nullptr));
            return;
        }
        *line = new Line();
        const int socket = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD)->connect_fd;
        // Without it, each answer waits for the acknowledgement of its headers before its body goes.
        const int on = 1;
        setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        // A new connection is under the idle limit until its first request line arrives.
        daemon.deadlines.Open(connection, socket, Clock::now() + daemon.limits.idle);
    }

    // Called once the request line is read, before the headers are handled. The pointer returned
    // is the context that Access receives, while the Line remains the owner. The request limit
    // runs from here until the body is complete.
    static void* Begin(void* self, const char* target, MHD_Connection* connection) {
        auto& daemon = *static_cast<Daemon*>(self);
        daemon.deadlines.Set(connection, Clock::now() + daemon.limits.request);
        Line& line = LineOf(connection);
        // Merely replacing a leftover exchange would free it but leave its bytes counted for good.
        daemon.Forget(line);
        line.exchange = std::make_unique<Exchange>(Exchange{.target = target});
        return line.exchange.get();
    }

    static void End(void* self, MHD_Connection* connection, void** context, MHD_RequestTerminationCode) {
        auto& daemon = *static_cast<Daemon*>(self);
        *context = nullptr;
        daemon.Forget(LineOf(connection));
        // The connection may be kept for another request, so it goes back to the idle limit.
        daemon.deadlines.Set(connection, Clock::now() + daemon.limits.idle);
    }

    void Forget(Line& line) {
        // Takes off exactly what Count added for this exchange. Calling Forget again does nothing,
        // as the exchange is gone.
        if (line.exchange) bodyBytes -= line.exchange->counted;
        line.exchange.reset();
    }

    // Nothing may be thrown into the library, whose frames are C's.
    static MHD_Result Access(void* self, MHD_Connection* connection, const char*, const char* method, const char*,
                             const char* data, std::size_t* size, void** context) noexcept try {
        return static_cast<Daemon*>(self)->Step(connection, method, data, size, *static_cast<Exchange*>(*context));
    } catch (const std::exception&) {
        // Makes the library drop the connection without an answer.
        return MHD_NO;
    }

    // Each call does one step: screen the headers, take a piece of the body, or answer once no
    // data is left.
    MHD_Result Step(MHD_Connection* connection, const char* method, const char* data, std::size_t* size,
                    Exchange& exchange) {
        if (!exchange.isScreened) {
            exchange.isScreened = true;
            const int refusal = Screen(connection, method, exchange);
            return refusal ? Refuse(connection, exchange, refusal) : MHD_YES;
        }
        if (*size > 0) {
            // Setting the size to 0 reports all the bytes as consumed, for a refused body too;
            // otherwise the library would offer them again.
            const std::string_view bytes(data, std::exchange(*size, 0));
            if (exchange.refusal) return MHD_YES;
            const int refusal = Take(exchange, bytes);
            return refusal ? Refuse(connection, exchange, refusal) : MHD_YES;
        }
        if (exchange.isAnswered) return MHD_YES;
        // The refusal came in the middle of the body, when the library would not take an answer,
        // so it is sent now.
        if (exchange.refusal) return Answer(connection, {exchange.refusal}, true);
        // The request is whole, and the time that the cloud takes to answer it is nobody's fault.
        deadlines.Set(connection, Clock::time_point::max());
        return Answer(connection, cloud.Handle(RequestOf(connection, method, exchange)), false);
    }

    /// What refuses the request from its headers alone, before its body is read; 0 when nothing does.
    int Screen(MHD_Connection* connection, const char* method, Exchange& exchange) {
        Headers headers;
        MHD_get_connection_values(connection, MHD_HEADER_KIND, &CountHeader, &headers);
        if (headers.count > limits.headers) return kHttpHeadersTooLarge;
        const auto framing = FramingOf(headers.lengths, headers.codings);
        if (!framing) return kHttpBadRequest;
        exchange.largestBody = cloud.LargestBody(method, exchange.target);
        // A chunked body announces no length, so being chunked is enough to count as bringing one;
        // its size is checked in Take.
        const bool bringsABody = framing->isChunked || framing->length > 0;
        if (bringsABody && exchange.largestBody == 0) return kHttpBadRequest;
        if (framing->length > exchange.largestBody) return kHttpTooLarge;
        // Reserves the announced length before any of it arrives, so a body that would not fit is
        // turned away without being read.
        return Count(exchange, framing->length) ? 0 : kHttpUnavailable;
    }

    // A body of announced length was counted whole with its headers, and a chunked one is counted as it comes.
    int Take(Exchange& exchange, std::string_view bytes) {
        const std::size_t total = exchange.body.size() + bytes.size();
        if (total > exchange.largestBody) return kHttpTooLarge;
        // With 1000 bytes announced, counted is already 1000 and nothing is added. Chunks of 400
        // and then 600 raise it from 0 to 400 and then to 1000.
        if (total > exchange.counted && !Count(exchange, total - exchange.counted)) return kHttpUnavailable;
        exchange.body.append(bytes);
        return 0;
    }

    bool Count(Exchange& exchange, std::size_t bytes) {
        // Adding before comparing keeps two threads from both taking the last room. With a limit
        // of 100 and 70 in flight, two bodies of 20 reach 90 and 110, and the second is taken
        // back.
        if (bodyBytes.fetch_add(bytes) + bytes > limits.bodyBytesInFlight) {
            bodyBytes -= bytes;
            return false;
        }
        exchange.counted += bytes;
        return true;
    }

    HttpRequest RequestOf(MHD_Connection* connection, const char* method, Exchange& exchange) const {
        // The body is moved out, yet its bytes stay counted until Forget, so they weigh on the
        // budget while the cloud works.
        HttpRequest request{.method = method, .url = origin + exchange.target, .body = std::move(exchange.body)};
        MHD_get_connection_values(connection, MHD_HEADER_KIND, &CopyHeader, &request);
        request.headers[LocalCloud::kClientHeader] = ClientOf(connection);
        return request;
    }

    /// Answers at once when the library lets it, and otherwise once the rest of the body has been thrown away.
    MHD_Result Refuse(MHD_Connection* connection, Exchange& exchange, int status) {
        // From now on Step discards what arrives, and the memory already filled is released
        // without waiting for the end of the request.
        exchange.refusal = status;
        exchange.body.clear();
        exchange.body.shrink_to_fit();
        exchange.isAnswered = Answer(connection, {status}, true) == MHD_YES;
        // Returned even when no answer could be queued, since MHD_NO would cut the connection
        // before the client learns the status.
        return MHD_YES;
    }

    MHD_Result Answer(MHD_Connection* connection, const HttpResponse& response, bool isRefusal) {
        // A refusal always closes the connection; other answers do so once the connection has
        // reached its number of requests.
        const bool isLast = isRefusal || deadlines.Answered(connection) >= limits.requestsPerConnection;
        const MHD_Result queued = Queue(connection, response, isLast);
        // Bounds how long the client may take to receive the answer, or, when a refusal could not
        // be queued yet, to finish sending its body.
        deadlines.Set(connection, Clock::now() + limits.answer);
        return queued;
    }

    LocalCloud& cloud;
    const std::string origin;
    const Limits limits;
    Deadlines deadlines;
    // The sum of what the living exchanges have counted, plus an attempt that Count is about to
    // take back. Atomic because the pool's threads share it.
    std::atomic<std::size_t> bodyBytes = 0;
    MHD_Daemon* daemon = nullptr;
    // Guards isStopped alone; request handling never takes it.
    std::mutex mutex;
    std::condition_variable stopped;
    bool isStopped = false;
};

CloudServer::CloudServer(LocalCloud& cloud, int port, Limits limits) {
    // The socket is opened first because the origin needs the real port, and the Daemon needs the
    // origin to build request URLs.
    const int listener = ListenOnLoopback(port);
    origin = "http://" + std::string(kLoopback) + ':' + std::to_string(PortOf(listener));
    daemon = std::make_unique<Daemon>(cloud, listener, origin, limits);
}

// Defaulted here, where Daemon is a complete type, as destroying a unique_ptr to it requires.
CloudServer::~CloudServer() = default;

void CloudServer::Run() { daemon->Wait(); }

void CloudServer::Stop() { daemon->Stop(); }

}  // namespace lumarix::localcloud
