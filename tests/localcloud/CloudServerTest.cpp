#include <fstream>
#include <thread>

#include <arpa/inet.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "localcloud/LocalCloud.h"
#include "localcloud/Signer.h"
#include "localcloud/server/CloudServer.h"

namespace lumarix::localcloud {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

/// One client connection, with every wait bounded.
class Client {
public:
    explicit Client(int port) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port)), .sin_addr = {}};
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        isConnected = connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~Client() { close(socket_); }
    Client(const Client&) = delete;

    /// False once the server has closed the connection.
    bool Send(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t sent = send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent <= 0) return false;
            bytes.remove_prefix(static_cast<std::size_t>(sent));
        }
        return true;
    }

    /// What arrives until the server closes the connection, or until `patience` passes without a byte.
    std::string Read(std::chrono::milliseconds patience = 3s) {
        std::string answer;
        std::array<char, 1 << 16> buffer{};
        pollfd polled{.fd = socket_, .events = POLLIN, .revents = 0};
        while (poll(&polled, 1, static_cast<int>(patience.count())) > 0) {
            const ssize_t got = recv(socket_, buffer.data(), buffer.size(), 0);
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
        std::string answer;
        std::array<char, 1> byte{};
        pollfd polled{.fd = socket_, .events = POLLIN, .revents = 0};
        while (!answer.ends_with("\r\n\r\n") && poll(&polled, 1, static_cast<int>(patience.count())) > 0 &&
               recv(socket_, byte.data(), 1, 0) == 1)
            answer += byte[0];
        return answer.substr(0, answer.find("\r\n"));
    }

    int Port() const {
        sockaddr_in address{};
        socklen_t length = sizeof address;
        getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length);
        return ntohs(address.sin_port);
    }

    bool isConnected = false;
    bool isClosed = false;

private:
    const int socket_;
};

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

/// The server in this process, with deadlines short enough for a test.
class CloudServerTest : public testing::Test {
protected:
    static constexpr CloudServer::Limits kLimits{.request = 2s, .answer = 2s, .idle = 2s, .workers = 96};

    CloudServerTest() { fs::create_directories(folder / "content"); }
    ~CloudServerTest() override {
        server.Stop();
        serving.join();
        fs::remove_all(folder);
    }

    int Port() const { return std::stoi(server.Origin().substr(server.Origin().rfind(':') + 1)); }

    const fs::path folder = fs::temp_directory_path() / ("lumarix-" + RandomId());
    LocalCloud cloud{folder / "cloud", folder / "content", [] { return std::time(nullptr); }};
    CloudServer server{cloud, 0, kLimits};
    std::thread serving{[this] { server.Run(); }};
};

TEST_F(CloudServerTest, AClientThatTricklesIsCutOffAndOthersAreAnsweredMeanwhile) {
    constexpr int kSlowClients = 64;
    std::vector<std::unique_ptr<Client>> slow;
    for (int each = 0; each < kSlowClients; ++each) {
        slow.push_back(std::make_unique<Client>(Port()));
        ASSERT_TRUE(slow.back()->isConnected);
        slow.back()->Send("GET /generate_204 HTTP/1.1\r\n");
    }
    // Each line would come in time for a limit on each read, and all of them go on for far longer than a request may.
    int cutOff = 0;
    bool wasAnswered = false;
    for (int line = 0; line < 60 && cutOff < kSlowClients; ++line) {
        std::this_thread::sleep_for(100ms);
        cutOff = 0;
        for (const auto& client : slow) cutOff += !client->Send("X-Line: 1\r\n");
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
    const std::string chunk = fmt::format("{0:x}\r\n{1}\r\n", 1 << 20, std::string(1 << 20, 'x'));
    std::string chunks;
    for (std::size_t sent = 0; sent <= LocalCloud::kMaxRequestBytes; sent += 1 << 20) chunks += chunk;
    // What follows each refused request would pass for requests of its own.
    const std::string next = Get("/generate_204") + Get("/" + std::string(100'000, 'x'));
    const std::pair<std::string, const char*> refused[] = {
        {"POST /v1/events HTTP/1.1\r\nHost: cloud\r\nTransfer-Encoding: chunked\r\n\r\n" + chunks + "0\r\n\r\n", "413"},
        {"POST /v1/events HTTP/1.1\r\nHost: cloud\r\nContent-Length: 99999999999\r\n\r\n" + next, "413"},
        {Get("/generate_204", "Content-Length: " + std::to_string(next.size()) + "\r\n") + next, "400"},
        {"rubbish\r\n\r\n" + next, "400"}};
    for (const auto& [bytes, status] : refused) {
        Client client(Port());
        client.Send(bytes);
        const std::string answer = client.Read();
        EXPECT_THAT(answer, testing::StartsWith(fmt::format("HTTP/1.1 {0}", status))) << bytes.substr(0, 60);
        EXPECT_EQ(CountOf(answer, "HTTP/1.1 "), 1) << bytes.substr(0, 60);
        EXPECT_TRUE(client.isClosed) << bytes.substr(0, 60);
    }

    Client kept(Port());
    kept.Send(Get("/generate_204") + Get("/v0/b/nowhere/o/x"));
    const std::string answers = kept.Read(500ms);
    EXPECT_EQ(CountOf(answers, "HTTP/1.1 "), 2) << "an answer of the cloud's own keeps the connection";
    EXPECT_FALSE(kept.isClosed);
}

TEST_F(CloudServerTest, EveryConnectionSendsWithoutDelay) {
    Client client(Port());
    client.Send(Get("/generate_204"));
    ASSERT_EQ(client.Status(), "HTTP/1.1 204 No Content");

    // The server's end of this connection is one of this process's own sockets.
    std::optional<int> noDelay;
    for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
        const int descriptor = std::stoi(entry.path().filename());
        sockaddr_in peer{};
        socklen_t length = sizeof peer;
        if (getpeername(descriptor, reinterpret_cast<sockaddr*>(&peer), &length) != 0 ||
            ntohs(peer.sin_port) != client.Port())
            continue;
        int on = 0;
        socklen_t size = sizeof on;
        getsockopt(descriptor, IPPROTO_TCP, TCP_NODELAY, &on, &size);
        noDelay = on;
    }
    ASSERT_TRUE(noDelay);
    EXPECT_TRUE(*noDelay);
}

TEST_F(CloudServerTest, AClientCannotNameItselfAnotherToWriteMore) {
    int taken = 0;
    for (int each = 0; each < 40; ++each) {
        Client client(Port());
        client.Send(Post("/v1/reports", "Summary=x",
                         fmt::format("Content-Type: application/x-www-form-urlencoded\r\n{0}: 10.0.0.{1}\r\n",
                                     LocalCloud::kClientHeader, each)));
        taken += client.Status() == "HTTP/1.1 200 OK";
    }
    EXPECT_EQ(taken, 20);
}

TEST_F(CloudServerTest, OnlyThePublishersSecretSendsAPushAndAnInstallIsHeldByItsFirstKey) {
    for (const auto& [key, status] : {std::pair{"mine", "200"}, {"stolen", "403"}, {"mine", "200"}}) {
        Client client(Port());
        client.Send(Post("/v1/push/token", fmt::format(R"({{"installId": "a", "installKey": "{0}"}})", key)));
        EXPECT_THAT(client.Status(), testing::StartsWith(fmt::format("HTTP/1.1 {0}", status))) << key;
    }

    std::ifstream file(folder / "cloud" / LocalCloud::kPublisherSecretFile);
    std::string secret;
    file >> secret;
    for (const auto& [authorization, status] : {std::pair<std::string, const char*>{"", "401"},
                                                {"Bearer " + secret + "x", "401"},
                                                {"Bearer " + secret, "200"}}) {
        Client client(Port());
        client.Send(Post("/v1/push/send", R"({"topic": "important"})", "Authorization: " + authorization + "\r\n"));
        EXPECT_THAT(client.Status(), testing::StartsWith(fmt::format("HTTP/1.1 {0}", status))) << authorization;
    }
}

}  // namespace
}  // namespace lumarix::localcloud
