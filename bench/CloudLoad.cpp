// How fast the local cloud answers over loopback, against the same cloud called inside the process.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <fmt/core.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <nlohmann/json.hpp>
#include <sys/socket.h>
#include <unistd.h>

#include "localcloud/LocalCloud.h"
#include "localcloud/Signer.h"
#include "localcloud/server/CloudServer.h"
#include "platform/Url.h"

namespace lumarix::bench {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using localcloud::LocalCloud;

// Each connection gets a thread of its own in Load. Spread over kClients source addresses, that
// makes 64 / 8 = 8 connections from each.
constexpr int kConnections = 64;
// A few clients with many connections each, as the server bounds the connections of one.
constexpr int kClients = 8;
// How long the workers are left running, and also the divisor that turns the number of calls into
// a rate.
constexpr auto kRun = 3s;
const std::string kSignUpBody = R"({"returnSecureToken": true})";

// One request, whichever way it travels: RequestText makes it into bytes for a socket, InProcess
// into an HttpRequest.
struct Ask {
    std::string method;
    std::string target;
    std::string authorization;
    std::string body;
};

struct Figures {
    double perSecond = 0;
    double p99Milliseconds = 0;
};

/// A kept-alive connection that asks one thing over and over.
class Connection {
public:
    explicit Connection(int port, int client = 0) : port(port), client(client) { Open(); }
    ~Connection() { close(socket_); }

    /// False when no whole answer came.
    bool Exchange(const std::string& request) {
        // A server may close an idle kept-alive connection, which shows only at the next send or
        // read, so a failure gets one more try on a new socket. Receive is also false for a status
        // outside 2xx, so a refused request is asked twice as well.
        if (!Send(request)) return Reopen() && Send(request) && Receive();
        return Receive() || (Reopen() && Send(request) && Receive());
    }

    // Refers to the last answer's body, which the next Exchange overwrites.
    const std::string& Body() const { return body; }

private:
    void Open() {
        socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
        const int on = 1;
        // Small requests leave at once, instead of waiting for earlier bytes to be acknowledged,
        // which would add to the latencies.
        setsockopt(socket_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        sockaddr_in source{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}};
        inet_pton(AF_INET, fmt::format("127.0.0.{0}", 1 + client % kClients).c_str(), &source.sin_addr);
        bind(socket_, reinterpret_cast<sockaddr*>(&source), sizeof source);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port)), .sin_addr = {}};
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        // Bytes left from the old connection would otherwise be read as the start of the next
        // answer.
        buffered.clear();
    }
    // Gives true whatever happens, so that it fits into the chains of Exchange; a failed connect
    // shows in the Send that follows.
    bool Reopen() {
        close(socket_);
        Open();
        return true;
    }
    bool Send(std::string_view bytes) {
        while (!bytes.empty()) {
            // The kernel may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a
            // closed peer into an error here, where SIGPIPE would end the whole program.
            const ssize_t sent = send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent <= 0) return false;
            bytes.remove_prefix(static_cast<std::size_t>(sent));
        }
        return true;
    }
    // Blocks until some bytes come, at most 65,536 at a time. False means that the peer closed or
    // the read failed.
    bool Fill() {
        char chunk[1 << 16];
        const ssize_t got = recv(socket_, chunk, sizeof chunk, 0);
        if (got <= 0) return false;
        buffered.append(chunk, static_cast<std::size_t>(got));
        return true;
    }
    bool Receive() {
        std::size_t headersEnd = 0;
        // One read may hold half an answer or more than one, so bytes gather in `buffered` until
        // the blank line after the headers is there.
        while ((headersEnd = buffered.find("\r\n\r\n")) == std::string::npos)
            if (!Fill()) return false;
        const std::string headers = buffered.substr(0, headersEnd);
        std::size_t length = 0;
        // The name with its colon and space is 16 characters long, and stoul stops at the line's
        // end. Without this header the body counts as empty.
        if (const std::size_t at = headers.find("Content-Length: "); at != std::string::npos)
            length = std::stoul(headers.substr(at + 16));
        // With headers of 100 bytes and a body of 50, this waits for 100 + 4 + 50 = 154 bytes, and
        // the body starts at 104.
        while (buffered.size() < headersEnd + 4 + length)
            if (!Fill()) return false;
        body = buffered.substr(headersEnd + 4, length);
        buffered.erase(0, headersEnd + 4 + length);
        // Reopens now, so that the next request does not go to a socket the server is closing. It
        // must follow the copying of the body, as Open clears `buffered`.
        if (headers.find("Connection: close") != std::string::npos) Reopen();
        return headers.starts_with("HTTP/1.1 2");
    }

    const int port;
    const int client;
    int socket_ = -1;
    std::string buffered;
    std::string body;
};

std::string RequestText(const Ask& ask) {
    std::string text = fmt::format("{0} {1} HTTP/1.1\r\nHost: 127.0.0.1\r\n", ask.method, ask.target);
    if (!ask.authorization.empty()) text += "Authorization: " + ask.authorization + "\r\n";
    // Only a POST tells its length, so an ask with any other method must have an empty body.
    if (ask.method == "POST")
        text += fmt::format("Content-Type: application/json\r\nContent-Length: {0}\r\n", ask.body.size());
    return text + "\r\n" + ask.body;
}

/// Runs `once` on many threads for a while, each call timed.
Figures Load(const std::function<std::function<bool()>(int)>& makeWorker) {
    std::atomic<bool> isOver = false;
    std::atomic<int> failures = 0;
    // Each thread writes to its own list, so no lock is needed. The outer vector has its full size
    // before the first thread starts and never moves its elements.
    std::vector<std::vector<double>> latencies(kConnections);
    std::vector<std::thread> threads;
    for (int each = 0; each < kConnections; ++each) {
        // makeWorker runs here on the calling thread, so connecting is not part of any latency.
        // `each` is copied because the loop goes on changing it.
        threads.emplace_back([&, each, once = makeWorker(each)] {
            while (!isOver) {
                const auto start = Clock::now();
                if (!once()) ++failures;
                latencies[each].push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
            }
        });
    }
    std::this_thread::sleep_for(kRun);
    // Workers look at this only between calls, so each finishes the call it is in, and that call
    // still counts.
    isOver = true;
    for (std::thread& thread : threads) thread.join();

    std::vector<double> all;
    for (const auto& each : latencies) all.insert(all.end(), each.begin(), each.end());
    std::ranges::sort(all);
    if (failures > 0) fmt::print("  {0} of {1} requests failed\n", failures.load(), all.size());
    // Of 1,000 sorted latencies this picks index 990. The index stays below the size for any list
    // that is not empty. Failed calls count in both figures.
    return {all.size() / std::chrono::duration<double>(kRun).count(), all.empty() ? 0 : all[all.size() * 99 / 100]};
}

Figures OverSocket(int port, const Ask& ask) {
    const std::string text = RequestText(ask);
    return Load([&](int each) {
        // std::function copies its target, and copies of a Connection would each close the same
        // socket. Sharing one leaves the closing to the last copy.
        auto connection = std::make_shared<Connection>(port, each);
        return [connection, text] { return connection->Exchange(text); };
    });
}

Figures InProcess(LocalCloud& cloud, const std::string& origin, const Ask& ask) {
    HttpRequest request{.method = ask.method, .url = origin + ask.target, .body = ask.body};
    request.headers = {{"Content-Type", kJsonType}, {"Authorization", ask.authorization}};
    // Every worker has its own copy of the request, but all call Handle on the same cloud at the
    // same time.
    return Load([&](int) { return [&cloud, request] { return cloud.Handle(request).IsSuccess(); }; });
}

fs::path FirstLevelFile(const fs::path& content) {
    for (const auto& entry : fs::recursive_directory_iterator(content / "Tasks"))
        if (entry.is_regular_file() && entry.path().filename().string().starts_with("Task_"))
            return fs::relative(entry.path(), content);
    throw std::runtime_error("no level file in " + content.string());
}

/// Beside the figures of the server before this one, which gave each connection a thread of its own.
void Report(const char* what, const Figures& socket, std::optional<Figures> direct, int before, int beforeP99) {
    fmt::print("{0:<12}{1:8.0f} requests a second, 99 % within {2:6.2f} ms", what, socket.perSecond,
               socket.p99Milliseconds);
    // At 9,000 requests a second over the socket and 36,000 inside the process, this prints 0.25.
    if (direct)
        fmt::print("; {0:4.2f} of the cloud's own {1:.0f} a second inside the process",
                   socket.perSecond / direct->perSecond, direct->perSecond);
    fmt::print(" (once {0} a second, 99 % within {1} ms)\n", before, beforeP99);
}

struct Asks {
    Ask level;
    Ask signUp;
};

Asks AsksOf(const std::string& token, const fs::path& content) {
    return {{"GET", "/v0/b/lumarix-content/o/" + UrlEncode(FirstLevelFile(content).string()) + "?alt=media",
             "Firebase " + token, ""},
            {"POST", "/v1/accounts:signUp?key=bench", "", kSignUpBody}};
}

std::string SignUpOver(int port) {
    Connection connection(port);
    if (!connection.Exchange(RequestText({"POST", "/v1/accounts:signUp?key=bench", "", kSignUpBody})))
        throw std::runtime_error("no sign-up on port " + std::to_string(port));
    // Exchange has already ruled out any status but 2xx. An answer without the token throws here,
    // as null does not convert to a string.
    return nlohmann::json::parse(connection.Body())["idToken"];
}

void Measure(int port, LocalCloud* cloud, const std::string& origin, const fs::path& content) {
    const Asks asks = AsksOf(SignUpOver(port), content);
    fmt::print("The local cloud over loopback, {0} kept-alive connections, {1} s each\n", kConnections,
               std::chrono::seconds(kRun).count());
    // Without a cloud in this process there is nothing to call directly, and Report leaves that
    // part out. Otherwise each direct figure takes a Load run of its own, which never overlaps the
    // one over the socket.
    const auto direct = [&](const Ask& ask) {
        return cloud ? std::optional(InProcess(*cloud, origin, ask)) : std::nullopt;
    };
    Report("Level file", OverSocket(port, asks.level), direct(asks.level), 9'000, 30);
    Report("Sign-up", OverSocket(port, asks.signUp), direct(asks.signUp), 4'000, 55);
}

}  // namespace
}  // namespace lumarix::bench

// With --port N it measures a cloud that already runs there, such as another build of lumarix-cloud, whose bound on
// sign-ups then holds.
int main(int argc, char** argv) try {
    using namespace lumarix::bench;
    // Found from the program's own place, not the working folder: /out/bin/program leads to
    // /out/content.
    const fs::path content = fs::canonical("/proc/self/exe").parent_path().parent_path() / "content";
    if (argc == 3 && std::string_view(argv[1]) == "--port") {
        Measure(std::stoi(argv[2]), nullptr, "", content);
        return EXIT_SUCCESS;
    }
    const fs::path folder = fs::temp_directory_path() / ("lumarix-bench-cloud-" + lumarix::localcloud::RandomId());
    {
        // This measures the server, so sign-ups come as fast as they are asked for.
        constexpr lumarix::localcloud::Allowance::Rate kUnbounded{.burst = 1e12, .refillSeconds = 1e-12};
        LocalCloud cloud(folder, content, [] { return std::time(nullptr); },
                         {.signUpsEach = kUnbounded, .signUpsAll = kUnbounded});
        lumarix::localcloud::CloudServer server(cloud, 0);
        std::thread serving([&] { server.Run(); });
        const std::string origin = server.Origin();
        // The port is read back from the end of the origin, so one ending in ":40123" gives 40123.
        Measure(std::stoi(origin.substr(origin.rfind(':') + 1)), &cloud, origin, content);
        // Run has to return before the join can, and the thread must be joined before the server
        // and cloud it uses go out of scope.
        server.Stop();
        serving.join();
    }
    // Stands after the inner block, so that the server and the cloud are gone before their folder
    // is.
    fs::remove_all(folder);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "lumarix-bench-cloud: {0}\n", error.what());
    return EXIT_FAILURE;
}
