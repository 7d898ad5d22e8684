#pragma once

#include <filesystem>
#include <fstream>

#include "engine/Log.h"

namespace lumarix {

/// Keeps the log in a file of bounded size, with one older file beside it.
class LogFile : Owner {
public:
    LogFile(std::filesystem::path path, bool errorsToTerminal);

private:
    void Write(LogType type, const std::string& message);

    const std::filesystem::path path;
    const bool errorsToTerminal;
    std::ofstream file;
};

}  // namespace lumarix
