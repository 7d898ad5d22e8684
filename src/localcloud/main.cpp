#include <charconv>
#include <ctime>
#include <iostream>
#include <optional>
#include <span>

#include <httplib.h>

#include "localcloud/LocalCloud.h"

namespace {

using lumarix::localcloud::LocalCloud;

constexpr const char* kLoopback = "127.0.0.1";
constexpr int kHighestPort = 65535;
constexpr const char* kUsage =
    "Usage: lumarix-cloud --data DIR --port N [--content DIR]\n"
    "Serves the local cloud on this machine only. Port 0 takes any free port.\n";

struct Options {
    std::filesystem::path data;
    std::filesystem::path content =
        std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "content";
    int port = -1;
};

std::optional<Options> ParseOptions(std::span<char*> arguments) {
    Options options;
    for (; arguments.size() >= 2; arguments = arguments.subspan(2)) {
        const std::string_view name = arguments[0];
        const std::string_view value = arguments[1];
        if (name == "--data") {
            options.data = value;
        } else if (name == "--content") {
            options.content = value;
        } else if (name != "--port" || std::from_chars(value.begin(), value.end(), options.port).ptr != value.end()) {
            return std::nullopt;
        }
    }
    if (!arguments.empty() || options.data.empty() || options.port < 0 || options.port > kHighestPort)
        return std::nullopt;
    return options;
}

void Answer(LocalCloud& cloud, const std::string& origin, const httplib::Request& asked, std::string body,
            httplib::Response& answer) {
    const lumarix::HttpResponse response = cloud.Handle({.method = asked.method,
                                                         .url = origin + asked.target,
                                                         .headers = {asked.headers.begin(), asked.headers.end()},
                                                         .body = std::move(body)});
    answer.status = response.status;
    if (!response.body.empty()) answer.set_content(response.body, response.contentType);
}

void Refuse(int status, httplib::Response& answer) {
    answer.status = status;
    // What is left of the request is not read, and must not pass for the next one.
    answer.set_header("Connection", "close");
}

bool AnnouncesTooMuch(const httplib::Request& asked) {
    const std::string length = asked.get_header_value("Content-Length");
    std::size_t bytes = 0;
    const auto [end, error] = std::from_chars(length.data(), length.data() + length.size(), bytes);
    return error == std::errc::result_out_of_range || (error == std::errc() && bytes > LocalCloud::kMaxRequestBytes);
}

// The library's own limit does not see a chunked body, and refuses forms of more than a few kilobytes. A body that
// is announced as too large is refused before it is read, so a client that never sends it holds up nobody.
void Route(httplib::Server& server, LocalCloud& cloud, const std::string& origin) {
    using Handled = httplib::Server::HandlerResponse;
    server.set_payload_max_length(LocalCloud::kMaxRequestBytes);
    server.set_pre_routing_handler([&](const httplib::Request& asked, httplib::Response& answer) {
        if (AnnouncesTooMuch(asked)) {
            Refuse(lumarix::kHttpTooLarge, answer);
        } else if (asked.method == "POST") {
            return Handled::Unhandled;
        } else {
            Answer(cloud, origin, asked, {}, answer);
        }
        return Handled::Handled;
    });
    server.Post(
        ".*", [&](const httplib::Request& asked, httplib::Response& answer, const httplib::ContentReader& reader) {
            if (asked.is_multipart_form_data()) return Refuse(lumarix::kHttpBadRequest, answer);
            std::string body;
            const bool isWhole = reader([&body](const char* bytes, std::size_t count) {
                body.append(bytes, count);
                return body.size() <= LocalCloud::kMaxRequestBytes;
            });
            if (isWhole) return Answer(cloud, origin, asked, std::move(body), answer);
            const bool isTooLarge = body.size() > LocalCloud::kMaxRequestBytes;
            Refuse(isTooLarge ? lumarix::kHttpTooLarge : std::max(answer.status, lumarix::kHttpBadRequest), answer);
        });
}

void Serve(const Options& options) {
    LocalCloud cloud(options.data, options.content, [] { return std::time(nullptr); });
    httplib::Server server;
    // By default the library shares a port that is taken, which would split the devices between two clouds.
    server.set_socket_options([](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    int port = options.port;
    if (port == 0 ? (port = server.bind_to_any_port(kLoopback)) < 0 : !server.bind_to_port(kLoopback, port))
        throw std::runtime_error("cannot listen on port " + std::to_string(options.port));

    const std::string origin = "http://" + std::string(kLoopback) + ':' + std::to_string(port);
    Route(server, cloud, origin);
    std::cout << "Listening on " << origin << std::endl;
    server.listen_after_bind();
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc == 2 && std::string_view(argv[1]) == "--help") {
        std::cout << kUsage;
        return EXIT_SUCCESS;
    }
    const auto options = ParseOptions({argv + 1, argv + argc});
    if (!options) {
        std::cerr << kUsage;
        return EXIT_FAILURE;
    }
    Serve(*options);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "lumarix-cloud: " << error.what() << '\n';
    return EXIT_FAILURE;
}
