#pragma once

#include <exception>
#include <string>

#include <fmt/core.h>

#include "engine/Event.h"

namespace lumarix {

enum class LogType { Log, Warning, Error };

/// The game's log, for the main thread. Where its messages go is up to those who subscribe.
class Log {
public:
    static inline Event<LogType, const std::string&> Written;
    /// Failures that the crash-reporting service should hear of.
    static inline Event<const std::string&> Reported;

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Written(LogType::Log, fmt::vformat(format, fmt::make_format_args(args...)));
    }

    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Written(LogType::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
    }

    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Written(LogType::Error, fmt::vformat(format, fmt::make_format_args(args...)));
    }

    /// Logs an error and sends the same text to the crash-reporting service.
    template <class... Args>
    static void Report(fmt::format_string<Args...> format, Args&&... args) {
        const std::string message = fmt::vformat(format, fmt::make_format_args(args...));
        Written(LogType::Error, message);
        Reported(message);
    }

    static constexpr std::string_view kUncaughtPrefix = "Uncaught exception: ";
    static void Uncaught(const std::exception& error) { Report("{0}{1}", kUncaughtPrefix, error.what()); }
};

}  // namespace lumarix
