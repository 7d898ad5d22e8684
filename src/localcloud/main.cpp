/*
 * Runs the local cloud as a command-line program. Options are parsed first, then the limit on open
 * files is raised, the cloud is built over its folders, and the server is put in front of it. Bad
 * usage and exceptions both end in a failure status with a message on standard error.
 */
#include <charconv>
#include <ctime>
#include <iostream>
#include <optional>
#include <span>

#include <sys/resource.h>

#include "localcloud/LocalCloud.h"
#include "localcloud/server/CloudServer.h"

namespace {

using lumarix::localcloud::CloudServer;
using lumarix::localcloud::LocalCloud;

constexpr int kHighestPort = 65535;
constexpr const char* kUsage =
    "Usage: lumarix-cloud --data DIR --port N [--content DIR]\n"
    "Serves the local cloud on this machine only. Port 0 takes any free port.\n"
    "Push messages are sent with the secret in DIR/publisher-secret.\n";

struct Options {
    std::filesystem::path data;
    // Two levels up from the executable: /opt/x/bin/program gives /opt/x/content.
    std::filesystem::path content =
        std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "content";
    // Stands for an option not given, as 0 is a valid port.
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
    // A leftover argument is a name without its value.
    if (!arguments.empty() || options.data.empty() || options.port < 0 || options.port > kHighestPort)
        return std::nullopt;
    return options;
}

// The server holds thousands of connections, more than a shell lets a program open by default.
void AllowAllTheFilesThatMayBeOpen() {
    rlimit files{};
    // A failure is no reason to stop: the server then runs with the limit it was given.
    if (getrlimit(RLIMIT_NOFILE, &files) != 0) return;
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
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
    AllowAllTheFilesThatMayBeOpen();
    // Declared before the server, so it is destroyed after the server that refers to it.
    LocalCloud cloud(options->data, options->content, [] { return std::time(nullptr); });
    CloudServer server(cloud, options->port);
    // With port 0 this line is how the chosen port becomes known, and std::endl flushes it at once
    // even into a pipe.
    std::cout << "Listening on " << server.Origin() << std::endl;
    server.Run();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "lumarix-cloud: " << error.what() << '\n';
    return EXIT_FAILURE;
}
