/*
 * Writes each log message with its time and type mark, and starts a new file once the current one
 * has passed its limit.
 */
#include "engine/LogFile.h"

#include <array>

#include "engine/Clock.h"

namespace lumarix {
namespace {

constexpr std::streamoff kMaxBytes = 512 * 1024;
constexpr size_t kMaxMessageBytes = 4096;
// Indexed by LogType, so it must keep the enum's order.
constexpr std::array kTypeMarks{' ', 'W', 'E'};

}  // namespace

// Opening at the end lets tellp() count what earlier runs left in the file.
LogFile::LogFile(std::filesystem::path path, bool errorsToTerminal)
    : path(std::move(path)), errorsToTerminal(errorsToTerminal), file(this->path, std::ios::app | std::ios::ate) {
    Log::Written.Subscribe(*this, [this](LogType type, const std::string& message) { Write(type, message); });
}

void LogFile::Write(LogType type, const std::string& message) {
    if (file.tellp() > kMaxBytes) {
        std::error_code ignored;
        // Replaces the previous older file, so at most two remain.
        std::filesystem::rename(path, path.string() + ".old", ignored);
        file = std::ofstream(path);
    }
    const std::string_view line = std::string_view(message).substr(0, kMaxMessageBytes);
    // std::endl flushes, so a later crash does not lose this line.
    file << ToText(Clock::LocalNow()) << ' ' << kTypeMarks[static_cast<size_t>(type)] << ' ' << line << std::endl;
    if (type == LogType::Error && errorsToTerminal) fmt::print(stderr, "{0}\n", line);
}

}  // namespace lumarix
