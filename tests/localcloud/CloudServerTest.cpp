/*
 * Drives the HTTP server over real loopback sockets and checks what a client can see: status
 * lines, closed connections, time taken and memory. Most tests share a fixture that runs a
 * CloudServer on a thread of this process, on a port the kernel picks, with deadlines of 2 s. The
 * last tests start the cloud's program as a child instead, since peak memory and file size limits
 * belong to a whole process. Clients bind to different 127.x.y.z addresses so that limits per
 * client see them as different clients. A server has to be stopped before its thread is joined,
 * and joined before its folder goes.
 */
#include <fstream>
#include <thread>

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "localcloud/LocalCloud.h"
#include "localcloud/Signer.h"
#include "localcloud/server/CloudServer.h"

namespace lumarix::localcloud {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

sockaddr_in Loopback(const std::string& address, int port) {
    sockaddr_in socketAddress{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port)), .sin_addr = {}};
    inet_pton(AF_INET, address.c_str(), &socketAddress.sin_addr);
    return socketAddress;
}

/// One client connection, with every wait bounded. Loopback has many addresses, so a client may come from any.
class Client {
public:
    // Binding before connecting is what makes the server see `from` as the peer's address; source
    // port 0 leaves the port to the kernel. Failure only leaves isConnected false, so a test that
    // depends on the connection has to check it.
    explicit Client(int port, const std::string& from = "127.0.0.1") : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        const sockaddr_in source = Loopback(from, 0);
        const sockaddr_in server = Loopback("127.0.0.1", port);
        isConnected = bind(socket_, reinterpret_cast<const sockaddr*>(&source), sizeof source) == 0 &&
                      connect(socket_, reinterpret_cast<const sockaddr*>(&server), sizeof server) == 0;
    }
    ~Client() { close(socket_); }
    Client(const Client&) = delete;

    /// False once the server has closed the connection.
    bool Send(std::string_view bytes) {
        while (!bytes.empty()) {
            // Without MSG_NOSIGNAL, writing to a connection that the server has closed would raise
            // SIGPIPE and end the whole test process.
            const ssize_t sent = send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent <= 0) return false;
            // The kernel may take only part of the bytes, so the rest goes round again.
            bytes.remove_prefix(static_cast<std::size_t>(sent));
        }
        return true;
    }

    /// What arrives until the server closes the connection, or until `patience` passes without a byte.
    std::string Read(std::chrono::milliseconds patience = 3s) {
        std::string answer;
        std::array<char, 1 << 16> buffer{};
        pollfd polled{.fd = socket_, .events = POLLIN, .revents = 0};
        // The wait starts anew after each piece, so patience bounds a silence and not the whole
        // read. Running out of it leaves isClosed false, which is how a test tells a kept
        // connection from a closed one.
        while (poll(&polled, 1, static_cast<int>(patience.count())) > 0) {
            const ssize_t got = recv(socket_, buffer.data(), buffer.size(), 0);
            // Zero is an orderly close and a negative result an error such as a reset; both count
            // as closed.
            if (got <= 0) {
                isClosed = true;
                break;
            }
            answer.append(buffer.data(), static_cast<std::size_t>(got));
        }
        return answer;
    }

    /// The first answer's status line, read up to the end of its headers.
    std::string Status(std::chrono::milliseconds patience = 3s) {
        // Reading byte by byte stops right behind the blank line, so a body or a further answer
        // stays in the socket for a later call.
        std::string answer;
        std::array<char, 1> byte{};
        pollfd polled{.fd = socket_, .events = POLLIN, .revents = 0};
        while (!answer.ends_with("\r\n\r\n") && poll(&polled, 1, static_cast<int>(patience.count())) > 0 &&
               recv(socket_, byte.data(), 1, 0) == 1)
            answer += byte[0];
        // With no byte received, find gives npos and the result is empty, so a comparison with a
        // status line fails instead of hanging.
        return answer.substr(0, answer.find("\r\n"));
    }

    // The client's own port, which is the peer port as seen from the server's end of the
    // connection.
    int Port() const {
        sockaddr_in address{};
        socklen_t length = sizeof address;
        getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length);
        return ntohs(address.sin_port);
    }

    bool isConnected = false;
    // Set by Read alone; Send and Status leave it as it was.
    bool isClosed = false;

private:
    // Owned by this object: the destructor closes it, and copying is deleted so that it is not
    // closed twice.
    const int socket_;
};

// Extra headers must be whole lines that each end in CRLF, because the last "\r\n" here is the
// blank line that ends the request's head.
std::string Get(const std::string& target, const std::string& headers = "") {
    return "GET " + target + " HTTP/1.1\r\nHost: cloud\r\n" + headers + "\r\n";
}

std::string Post(const std::string& target, const std::string& body, const std::string& headers = "") {
    return fmt::format("POST {0} HTTP/1.1\r\nHost: cloud\r\nContent-Length: {1}\r\n{2}\r\n{3}", target, body.size(),
                       headers, body);
}

int CountOf(const std::string& text, const std::string& part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

/// Empty objects side by side, which once cost time in the square of their number.
std::string NestedEmptyObjects(const std::string& head, std::size_t bytes) {
    // The head must leave an object open where a member may follow. Each round adds 3 bytes while
    // at least 7 are left, so with the closing "]}" the text stays just under the size asked for.
    std::string body = head + R"("a": [{})";
    while (body.size() + 6 < bytes) body += ",{}";
    return body + "]}";
}

/// Lets the test hold more connections than a shell allows by default.
void AllowManyFiles() {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    // The soft limit may be raised up to the hard one without privileges. It stays raised for the
    // rest of the process.
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
}

/// The cloud's own program, serving a folder until it is destroyed.
class CloudProgram {
public:
    /// With `fileBytes`, no file that it writes may grow past that size, as on a full disk.
    CloudProgram(const fs::path& folder, std::optional<rlim_t> fileBytes = std::nullopt) {
        // The program is looked for beside the running test executable, whatever the working
        // directory is.
        const std::string program = (fs::canonical("/proc/self/exe").parent_path() / "lumarix-cloud").string();
        const std::string data = (folder / "cloud").string();
        const std::string content = (folder / "content").string();
        std::array arguments{program.c_str(), "--data", data.c_str(), "--content", content.c_str(), "--port", "0"};
        // execv wants a list that ends in a null pointer. It is built before the fork so that the
        // child allocates nothing, and the strings it points into live until execv replaces the
        // process.
        std::vector<char*> argv;
        for (const char* argument : arguments) argv.push_back(const_cast<char*>(argument));
        argv.push_back(nullptr);

        std::array<int, 2> output{};
        // Both ends close by themselves on exec, while the copy that dup2 puts on standard output
        // does not carry the flag and survives. If no pipe can be made, port stays 0 and process
        // -1.
        if (pipe2(output.data(), O_CLOEXEC) != 0) return;
        process = fork();
        if (process == 0) {
            dup2(output[1], STDOUT_FILENO);
            // The limit and the ignored signal both outlast execv. With SIGXFSZ ignored, a write
            // past the limit fails with an error instead of killing the program.
            if (fileBytes) {
                const rlimit limit{*fileBytes, *fileBytes};
                setrlimit(RLIMIT_FSIZE, &limit);
                signal(SIGXFSZ, SIG_IGN);
            }
            execv(program.c_str(), argv.data());
            // Reached only if execv failed. _exit skips the exit handlers and buffered output that
            // the child inherited from the test.
            _exit(127);
        }
        // While the parent held a write end, a child that died early would not show as end of
        // file, and ReadLine would sit out its whole wait.
        close(output[1]);
        const std::string line = ReadLine(output[0]);
        close(output[0]);
        // A line that starts with "Listening" and ends in ":41234" gives port 41234. The last
        // colon is taken because an origin has an earlier one behind its scheme. Anything else
        // leaves port at 0.
        if (const std::size_t colon = line.rfind(':'); line.starts_with("Listening") && colon != std::string::npos)
            port = std::stoi(line.substr(colon + 1));
    }
    ~CloudProgram() {
        // Without a child, process is -1, and kill with -1 would signal every process that this
        // user may signal.
        if (process <= 0) return;
        kill(process, SIGTERM);
        // Waiting reaps the child and makes sure that it no longer uses the folder once the
        // destructor returns.
        waitpid(process, nullptr, 0);
    }
    CloudProgram(const CloudProgram&) = delete;

    /// The most memory that it has held at once.
    std::int64_t PeakBytes() const {
        std::ifstream status(fmt::format("/proc/{0}/status", process));
        // The line counts in units of 1024 bytes: "VmHWM: 5120 kB" gives 5,242,880. The result is
        // 0 if the line can't be read, so a test has to check for that before it trusts an upper
        // bound.
        for (std::string line; std::getline(status, line);)
            if (line.starts_with("VmHWM:")) return std::stoll(line.substr(6)) * 1024;
        return 0;
    }

    int port = 0;  ///< 0 when it did not start

private:
    static std::string ReadLine(int from) {
        std::string line;
        pollfd polled{.fd = from, .events = POLLIN, .revents = 0};
        // Each byte may take up to 10 s. End of file or a timeout returns what came so far,
        // without the newline.
        for (char byte = 0; !line.ends_with('\n') && poll(&polled, 1, 10'000) > 0 && read(from, &byte, 1) == 1;)
            line += byte;
        return line;
    }

    pid_t process = -1;
};

/// The server in this process, with deadlines short enough for a test.
class CloudServerTest : public testing::Test {
protected:
    // Limits not named here, such as those on headers and on requests per connection, keep their
    // defaults; the tests read them from this constant instead of repeating numbers.
    static constexpr CloudServer::Limits kLimits{
        .request = 2s, .answer = 2s, .idle = 2s, .connectionsPerClient = 16, .bodyBytesInFlight = 8 << 20};

    CloudServerTest() { fs::create_directories(folder / "content"); }
    ~CloudServerTest() override {
        // Stop lets Run return, without which the join would wait forever. The members are
        // destroyed after this body, and a thread still joinable by then would end the process.
        server.Stop();
        serving.join();
        fs::remove_all(folder);
    }

    int Port() const { return std::stoi(server.Origin().substr(server.Origin().rfind(':') + 1)); }

    const fs::path folder = fs::temp_directory_path() / ("lumarix-" + RandomId());
    LocalCloud cloud{folder / "cloud", folder / "content", [] { return std::time(nullptr); }};
    CloudServer server{cloud, 0, kLimits};
    // Declared last because the thread uses the server as soon as it starts, and the server in
    // turn needs the cloud and its folder.
    std::thread serving{[this] { server.Run(); }};
};

TEST_F(CloudServerTest, AClientThatTricklesIsCutOffAndOthersAreAnsweredMeanwhile) {
    constexpr int kSlowClients = 64;
    std::vector<std::unique_ptr<Client>> slow;
    for (int each = 0; each < kSlowClients; ++each) {
        slow.push_back(std::make_unique<Client>(Port(), fmt::format("127.0.1.{0}", each)));
        ASSERT_TRUE(slow.back()->isConnected);
        // The blank line that would end the headers is never sent, so the request stays
        // unfinished.
        slow.back()->Send("GET /generate_204 HTTP/1.1\r\n");
    }
    // Each line would come in time for a limit on each read, and all of them go on for far longer than a request may.
    int cutOff = 0;
    bool wasAnswered = false;
    // 60 rounds of 100 ms make 6 s, three times the 2 s that a request may take.
    for (int line = 0; line < 60 && cutOff < kSlowClients; ++line) {
        std::this_thread::sleep_for(100ms);
        // Counted afresh each round, since a connection once cut off fails again on every later
        // Send.
        cutOff = 0;
        for (const auto& client : slow) cutOff += !client->Send("X-Line: 1\r\n");
        // The third round comes after about 0.3 s, well before the deadline, so all slow clients
        // should still be connected.
        if (line == 2) {
            Client normal(Port());
            normal.Send(Get("/generate_204"));
            EXPECT_EQ(normal.Status(1s), "HTTP/1.1 204 No Content");
            wasAnswered = cutOff == 0;
        }
    }
    EXPECT_TRUE(wasAnswered) << "while every slow client still held a connection";
    EXPECT_EQ(cutOff, kSlowClients) << "within three times the deadline";
}

TEST_F(CloudServerTest, ARefusedRequestClosesItsConnectionWithoutReadingFurther) {
    // The size of a chunk is written in hexadecimal: 1 << 20 becomes 100000.
    const std::string chunk = fmt::format("{0:x}\r\n{1}\r\n", 1 << 20, std::string(1 << 20, 'x'));
    std::string chunks;
    // Starting at 0 and including the limit itself gives at least one byte more than the limit,
    // whatever its value.
    for (std::size_t sent = 0; sent <= LocalCloud::kMaxRequestBytes; sent += 1 << 20) chunks += chunk;
    // What follows each refused request would pass for requests of its own.
    const std::string next = Get("/generate_204") + Get("/" + std::string(100'000, 'x'));
    std::string headers;
    for (std::size_t each = 0; each <= kLimits.headers; ++each) headers += fmt::format("X-{0}: 1\r\n", each);
    // A line that is no request is only hung up on.
    const std::pair<std::string, const char*> refused[] = {
        {"POST /v1/events HTTP/1.1\r\nHost: cloud\r\nTransfer-Encoding: chunked\r\n\r\n" + chunks + "0\r\n\r\n", "413"},
        {"POST /v1/events HTTP/1.1\r\nHost: cloud\r\nContent-Length: 99999999999\r\n\r\n" + next, "413"},
        {Post("/v1/accounts:signUp?key=k", std::string(LocalCloud::kMaxSmallBodyBytes + 1, ' ')) + next, "413"},
        {Get("/generate_204", "Content-Length: " + std::to_string(next.size()) + "\r\n") + next, "400"},
        {Get("/generate_204", "X-Long: " + std::string(kLimits.headerBytes, 'x') + "\r\n") + next, "431"},
        {Get("/generate_204", headers) + next, "431"},
        {"rubbish\r\n\r\n" + next, ""}};
    for (const auto& [bytes, status] : refused) {
        Client client(Port());
        // The result is ignored, because the server may hang up before all of it is sent.
        client.Send(bytes);
        const std::string answer = client.Read();
        // An empty status makes this match any answer; the count of 0 on the next check is what
        // then demands silence.
        EXPECT_THAT(answer, testing::StartsWith(*status ? fmt::format("HTTP/1.1 {0}", status) : ""))
            << bytes.substr(0, 60);
        EXPECT_EQ(CountOf(answer, "HTTP/1.1 "), *status ? 1 : 0) << bytes.substr(0, 60);
        EXPECT_TRUE(client.isClosed) << bytes.substr(0, 60);
    }

    Client kept(Port());
    // Both requests go out in one piece. The second names an unknown bucket, and its error must
    // not end the connection.
    kept.Send(Get("/generate_204") + Get("/v0/b/nowhere/o/x"));
    // Half a second is well within the idle limit of 2 s, so a close seen here would not be the
    // idle one.
    const std::string answers = kept.Read(500ms);
    EXPECT_EQ(CountOf(answers, "HTTP/1.1 "), 2) << "an answer of the cloud's own keeps the connection";
    EXPECT_FALSE(kept.isClosed);
}

TEST_F(CloudServerTest, EveryConnectionSendsWithoutDelay) {
    Client client(Port());
    client.Send(Get("/generate_204"));
    // The answer proves that the server has accepted the connection, so its descriptor exists
    // before the scan below.
    ASSERT_EQ(client.Status(), "HTTP/1.1 204 No Content");

    // The server's end of this connection is one of this process's own sockets.
    std::optional<int> noDelay;
    for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
        const int descriptor = std::stoi(entry.path().filename());
        sockaddr_in peer{};
        socklen_t length = sizeof peer;
        // getpeername fails on files, pipes and listening sockets, which are passed over. The
        // client's own socket is too, as its peer has the server's port.
        if (getpeername(descriptor, reinterpret_cast<sockaddr*>(&peer), &length) != 0 ||
            ntohs(peer.sin_port) != client.Port())
            continue;
        int on = 0;
        socklen_t size = sizeof on;
        getsockopt(descriptor, IPPROTO_TCP, TCP_NODELAY, &on, &size);
        noDelay = on;
    }
    // Empty means that the server's end was not found, which is a different failure from finding
    // it with the option off.
    ASSERT_TRUE(noDelay);
    EXPECT_TRUE(*noDelay);
}

TEST_F(CloudServerTest, AClientCannotNameItselfAnotherToWriteMore) {
    int taken = 0;
    for (int each = 0; each < 40; ++each) {
        Client client(Port());
        // Each request claims another address in the header while all connect from 127.0.0.1. If
        // the claim counted, all 40 would be taken instead of one client's 20.
        client.Send(Post("/v1/reports", "Summary=x",
                         fmt::format("Content-Type: application/x-www-form-urlencoded\r\n{0}: 10.0.0.{1}\r\n",
                                     LocalCloud::kClientHeader, each)));
        taken += client.Status() == "HTTP/1.1 200 OK";
    }
    EXPECT_EQ(taken, 20);
}

TEST_F(CloudServerTest, OnlyThePublishersSecretSendsAPushAndAnInstallIsHeldByItsFirstKey) {
    // The first key claims the install; asking with it again after the stolen one shows that the
    // refusal left the holder unchanged.
    for (const auto& [key, status] : {std::pair{"mine", "200"}, {"stolen", "403"}, {"mine", "200"}}) {
        Client client(Port());
        // Doubled braces come out of fmt as single ones, giving {"installId": "a", "installKey":
        // "mine"}.
        client.Send(Post("/v1/push/token", fmt::format(R"({{"installId": "a", "installKey": "{0}"}})", key)));
        EXPECT_THAT(client.Status(), testing::StartsWith(fmt::format("HTTP/1.1 {0}", status))) << key;
    }

    std::ifstream file(folder / "cloud" / LocalCloud::kPublisherSecretFile);
    std::string secret;
    file >> secret;
    // The secret with one character more must fail too, which a comparison of only the beginning
    // would let through.
    for (const auto& [authorization, status] : {std::pair<std::string, const char*>{"", "401"},
                                                {"Bearer " + secret + "x", "401"},
                                                {"Bearer " + secret, "200"}}) {
        Client client(Port());
        client.Send(Post("/v1/push/send", R"({"topic": "important"})", "Authorization: " + authorization + "\r\n"));
        EXPECT_THAT(client.Status(), testing::StartsWith(fmt::format("HTTP/1.1 {0}", status))) << authorization;
    }
}

TEST_F(CloudServerTest, ABodyIsFramedInOneWayOnlyOrRefused) {
    // Each would be read as a body and a request behind it by one reader, and as one request by another.
    const std::string next = Get("/generate_204");
    const auto post = [&](const std::string& headers, const std::string& body) {
        return "POST /v1/events HTTP/1.1\r\nHost: cloud\r\n" + headers + "\r\n" + body + next;
    };
    // A lax number parser would take 0x2e as 0 or 46, and +46 or 46abc as 46. "xchunked" would
    // pass a check of only how the value ends. Lengths that are repeated are refused even when
    // they agree.
    const std::string smuggled[] = {
        post("Content-Length: 2\r\nContent-Length: 46\r\n", "{}"),
        post("Content-Length: 2\r\nContent-Length: 2\r\n", "{}"),
        post("Content-Length: 0x2e\r\n", "{}"),
        post("Content-Length: +46\r\n", "{}"),
        post("Content-Length: 46abc\r\n", "{}"),
        post("Transfer-Encoding: chunked\r\nContent-Length: 2\r\n", "2\r\n{}\r\n0\r\n\r\n"),
        post("Transfer-Encoding: xchunked\r\nContent-Length: 2\r\n", "{}"),
        post("Transfer-Encoding: xchunked\r\n", "{}"),
        post("Transfer-Encoding: chunked\r\nTransfer-Encoding: chunked\r\n", "2\r\n{}\r\n0\r\n\r\n")};
    for (const std::string& bytes : smuggled) {
        Client client(Port());
        client.Send(bytes);
        const std::string answer = client.Read();
        EXPECT_THAT(answer, testing::StartsWith("HTTP/1.1 400")) << bytes;
        // A 204 would mean that the GET behind the body had been answered as a request of its own.
        EXPECT_THAT(answer, testing::Not(testing::HasSubstr("204"))) << bytes;
        EXPECT_TRUE(client.isClosed) << bytes;
    }
}

TEST_F(CloudServerTest, EachClientHasItsShareOfConnectionsAndEachConnectionOfRequests) {
    std::vector<std::unique_ptr<Client>> held;
    for (unsigned each = 0; each < kLimits.connectionsPerClient; ++each) {
        held.push_back(std::make_unique<Client>(Port(), "127.0.2.1"));
        held.back()->Send(Get("/generate_204"));
        // Waiting for each answer makes sure that the server has counted this connection before
        // the next one comes.
        ASSERT_EQ(held.back()->Status(), "HTTP/1.1 204 No Content");
    }
    Client oneTooMany(Port(), "127.0.2.1");
    oneTooMany.Send(Get("/generate_204"));
    // The kernel may complete the connection before the server sees it, so the refusal shows as an
    // absence of bytes and not as a failed connect.
    EXPECT_EQ(oneTooMany.Read(1s), "");
    Client another(Port(), "127.0.2.2");
    another.Send(Get("/generate_204"));
    EXPECT_EQ(another.Status(), "HTTP/1.1 204 No Content");

    std::string asked;
    // One request more than the limit, all sent at once.
    for (unsigned each = 0; each <= kLimits.requestsPerConnection; ++each) asked += Get("/generate_204");
    Client kept(Port());
    kept.Send(asked);
    const std::string answers = kept.Read();
    EXPECT_EQ(CountOf(answers, "HTTP/1.1 204"), static_cast<int>(kLimits.requestsPerConnection));
    // The closing answer announces itself, and no other one does.
    EXPECT_EQ(CountOf(answers, "Connection: close"), 1);
    EXPECT_TRUE(kept.isClosed);
}

TEST_F(CloudServerTest, BodiesInFlightShareABoundInMemory) {
    // Half of 8,388,608 plus one is 4,194,305: one such body fits, while two come to 8,388,610 and
    // exceed the bound by 2.
    const std::size_t half = kLimits.bodyBytesInFlight / 2 + 1;
    const auto upload = [&](std::size_t bytes) {
        return fmt::format("POST /v0/b/lumarix-saves/o?name=x HTTP/1.1\r\nHost: cloud\r\nContent-Length: {0}\r\n\r\n",
                           bytes);
    };
    Client first(Port(), "127.0.3.1");
    // A single byte of the body arrives, yet the whole declared length has to count against the
    // bound for the second upload to be refused.
    first.Send(upload(half) + "x");
    // Until the server has read the first one's headers, an upload of the other half goes through whole, and leaves
    // nothing counted behind it.
    std::string second;
    for (int attempt = 1; attempt <= 100 && !second.starts_with("HTTP/1.1 503"); ++attempt) {
        if (attempt > 1) std::this_thread::sleep_for(20ms);
        Client other(Port(), fmt::format("127.0.4.{0}", attempt));
        other.Send(upload(half) + std::string(half, 'x'));
        second = other.Status();
    }
    EXPECT_THAT(second, testing::StartsWith("HTTP/1.1 503"));

    // With the byte sent before, this completes the body exactly.
    first.Send(std::string(half - 1, 'x'));
    EXPECT_THAT(first.Status(), testing::StartsWith("HTTP/1.1 401"))
        << "its body was whole, and it asked for no account";
    Client third(Port(), "127.0.3.3");
    third.Send(upload(half) + std::string(half, 'x'));
    EXPECT_THAT(third.Status(), testing::StartsWith("HTTP/1.1 401")) << "once the first is done";
}

TEST_F(CloudServerTest, WritesWithoutAnAccountEachHaveTheirAllowanceAndAFullFolderRefusesThem) {
    // A connection for each request, closed on return, so the limit on connections is not what
    // stops a flood.
    const auto status = [](int port, const std::string& from, const std::string& target, const std::string& body) {
        Client client(port, from);
        client.Send(Post(target, body));
        return client.Status();
    };
    const std::string signUp = R"({"returnSecureToken": true})";
    int signedUp = 0;
    for (int each = 0; each < 30; ++each)
        signedUp += status(Port(), "127.0.6.1", "/v1/accounts:signUp?key=k", signUp) == "HTTP/1.1 200 OK";
    EXPECT_GE(signedUp, 20);
    EXPECT_LE(signedUp, 21) << "one more in the time it took";
    // These answers don't matter. The flood uses up the allowance for events, and the push token
    // after it, from the same address, must still be granted.
    for (int each = 0; each < 30; ++each)
        status(Port(), "127.0.6.2", "/v1/events", R"({"kind": "analytics", "name": "flood"})");
    EXPECT_EQ(status(Port(), "127.0.6.2", "/v1/push/token", R"({"installId": "a", "installKey": "k"})"),
              "HTTP/1.1 200 OK");

    LocalCloud full{folder / "full", folder / "content", [] { return std::time(nullptr); }, {.folderBytes = 1}};
    // This server and the thread below hide the fixture's members of the same names; Port() still
    // refers to the fixture's server.
    CloudServer server{full, 0, kLimits};
    std::thread serving([&] { server.Run(); });
    const int port = std::stoi(server.Origin().substr(server.Origin().rfind(':') + 1));
    EXPECT_THAT(status(port, "127.0.6.3", "/v1/accounts:signUp?key=k", signUp), testing::StartsWith("HTTP/1.1 507"));
    Client probe(port);
    probe.Send(Get("/generate_204"));
    EXPECT_EQ(probe.Status(), "HTTP/1.1 204 No Content");
    // The fixture's destructor knows nothing of this local server, so it is stopped and joined
    // here.
    server.Stop();
    serving.join();
}

TEST_F(CloudServerTest, NestedObjectsAreReadInTimeAndHoldUpNobody) {
    // The helper's "]}" closes the array and the object around it. In the second body that object
    // is params, so one more brace closes the outer one.
    const std::string asks[] = {
        Post("/v1/accounts:signUp?key=k", NestedEmptyObjects(R"({"returnSecureToken": true, )", 512 << 10)),
        Post("/v1/events", NestedEmptyObjects(R"({"kind": "crash", "name": "x", "params": {)", 120 << 10) + "}")};
    for (const std::string& ask : asks) {
        Client nested(Port());
        const auto start = Clock::now();
        nested.Send(ask);
        // Asked while the large body is on its way or being read, so parsing that held up the
        // server would show here.
        Client beside(Port());
        beside.Send(Get("/generate_204"));
        EXPECT_EQ(beside.Status(), "HTTP/1.1 204 No Content");
        EXPECT_THAT(nested.Status(), testing::StartsWith("HTTP/1.1 "));
        EXPECT_LT(Clock::now() - start, 500ms) << ask.substr(0, 40);
    }
}

TEST_F(CloudServerTest, IdleAndKeptAliveConnectionsByTheThousandHoldUpNobody) {
    // Both ends of every connection are in this process, so 1,300 connections need 2,600
    // descriptors.
    AllowManyFiles();
    // Default limits are used because the fixture's idle time of 2 s would end connections that
    // ask only every 4 s.
    CloudServer busy(cloud, 0);
    std::thread serving([&] { busy.Run(); });
    const int port = std::stoi(busy.Origin().substr(busy.Origin().rfind(':') + 1));
    const auto from = [](int each, int group) {
        return fmt::format("127.{0}.{1}.{2}", 10 + group, each / 32 / 250, 1 + each / 32 % 250);
    };
    std::vector<std::unique_ptr<Client>> idle;
    for (int each = 0; each < 1000; ++each) idle.push_back(std::make_unique<Client>(port, from(each, 0)));
    std::vector<std::unique_ptr<Client>> keptAlive;
    for (int each = 0; each < 300; ++each) keptAlive.push_back(std::make_unique<Client>(port, from(each, 1)));
    ASSERT_TRUE(std::ranges::all_of(idle, &Client::isConnected));
    ASSERT_TRUE(std::ranges::all_of(keptAlive, &Client::isConnected));

    // Each kept-alive connection asks again every 4 s, their turns spread over that time.
    constexpr auto kEvery = 4s;
    std::atomic<bool> isOver = false;
    std::atomic<int> answered = 0;
    std::thread asking([&] {
        const auto start = Clock::now();
        std::vector<Clock::time_point> next(keptAlive.size());
        // With 300 connections, number 150 first asks 2 s after the start.
        for (std::size_t each = 0; each < next.size(); ++each) next[each] = start + kEvery * each / next.size();
        while (!isOver) {
            for (std::size_t each = 0; each < next.size(); ++each) {
                // A patience of zero takes only what has already arrived, so the answer to a
                // request is counted on a later pass.
                answered += CountOf(keptAlive[each]->Read(0ms), " 204 ");
                if (Clock::now() < next[each]) continue;
                keptAlive[each]->Send(Get("/generate_204"));
                // Counting on from the planned time, and not from now, keeps the turns evenly
                // spread.
                next[each] += kEvery;
            }
            std::this_thread::sleep_for(10ms);
        }
    });
    // Eight pauses of 500 ms cover one full turn of 4 s, so nearly all 300 kept-alive connections
    // get to ask.
    for (int each = 0; each < 8; ++each) {
        std::this_thread::sleep_for(500ms);
        Client normal(port);
        const auto start = Clock::now();
        normal.Send(Get("/generate_204"));
        EXPECT_EQ(normal.Status(1s), "HTTP/1.1 204 No Content");
        EXPECT_LT(Clock::now() - start, 1s);
    }
    // The asking thread uses keptAlive, so it has to end before the vector does and before the
    // count is final.
    isOver = true;
    asking.join();
    EXPECT_GT(answered, 200) << "the kept-alive connections were answered too";
    busy.Stop();
    serving.join();
}

TEST(CloudProgram, HeaderLinesByTheMegabyteTakeNoMoreMemory) {
    const fs::path folder = fs::temp_directory_path() / ("lumarix-" + RandomId());
    fs::create_directories(folder / "content");
    {
        // Declared in a block of its own so that the program has ended before its folder is
        // removed.
        const CloudProgram cloud(folder);
        ASSERT_GT(cloud.port, 0);
        std::vector<std::thread> senders;
        // Sixteen clients send 1 MiB each without ever ending their headers.
        for (int each = 0; each < 16; ++each) {
            senders.emplace_back([&cloud, each] {
                Client client(cloud.port, fmt::format("127.0.4.{0}", each + 1));
                std::string lines = "GET /generate_204 HTTP/1.1\r\nHost: cloud\r\n";
                while (lines.size() < (1 << 20)) lines += "X-Line: 1\r\n";
                client.Send(lines);
                // Keeps the connection open until the server closes it or is silent for 1 s, so
                // that the client doesn't end it first.
                client.Read(1s);
            });
        }
        for (std::thread& sender : senders) sender.join();
        Client normal(cloud.port);
        normal.Send(Get("/generate_204"));
        EXPECT_EQ(normal.Status(), "HTTP/1.1 204 No Content");
        EXPECT_GT(cloud.PeakBytes(), 0);
        EXPECT_LT(cloud.PeakBytes(), 100 << 20);
    }
    fs::remove_all(folder);
}

TEST(CloudProgram, AFirstStartOnAFullDiskLeavesTheNextToServe) {
    // Each bound cuts the first start short at another of the files that it makes.
    const std::pair<rlim_t, bool> firstStarts[] = {{0, false}, {40, false}, {4096, false}, {16 << 20, true}};
    for (const auto& [fileBytes, serves] : firstStarts) {
        const fs::path folder = fs::temp_directory_path() / ("lumarix-" + RandomId());
        fs::create_directories(folder / "content");
        // The temporary is destroyed at the end of this statement, so the first program is gone
        // before the next one opens the same folder.
        EXPECT_EQ(CloudProgram(folder, fileBytes).port > 0, serves) << fileBytes;

        const CloudProgram next(folder);
        ASSERT_GT(next.port, 0) << fileBytes;
        std::string secret;
        std::ifstream(folder / "cloud" / LocalCloud::kPublisherSecretFile) >> secret;
        Client client(next.port);
        // Being let in with the secret from the file shows that the second start left a whole one
        // there and uses it.
        client.Send(Post("/v1/push/send", R"({"topic": "important"})", "Authorization: Bearer " + secret + "\r\n"));
        EXPECT_EQ(client.Status(), "HTTP/1.1 200 OK") << fileBytes;
        fs::remove_all(folder);
    }
}

}  // namespace
}  // namespace lumarix::localcloud
