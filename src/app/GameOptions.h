#pragma once

#include <QSize>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/Time.h"

namespace lumarix {

/// How one run of the game is set up.
struct GameOptions {
    std::filesystem::path dataFolder;
    /// The local cloud's folder; "cloud" in the data folder when empty.
    std::filesystem::path cloudFolder;
    /// What the local cloud serves; the content that was built with the game when empty.
    std::filesystem::path contentFolder;
    std::filesystem::path settingsFile;
    /// The system's when empty.
    std::string culture;
    std::string launchUrl;
    /// JSON text to store as the player record before the start.
    std::optional<std::string> record;
    QSize windowSize{480, 960};

    /// With a start of its own the game runs on virtual time, unattended: it makes no sound and opens nothing.
    std::optional<Instant> virtualStart;
    std::optional<uint64_t> seed;

    bool IsAttended() const { return !virtualStart; }
    std::filesystem::path CloudFolder() const { return cloudFolder.empty() ? dataFolder / "cloud" : cloudFolder; }
};

}  // namespace lumarix
