/*
 * Looks up resource files under the program's share folder and empties the caches filled from
 * them.
 */
#include "engine/Resources.h"

#include "engine/Audio.h"
#include "engine/Files.h"
#include "engine/Strings.h"
#include "engine/scene/RasterCache.h"

namespace lumarix::Resources {

namespace fs = std::filesystem;

const fs::path& Folder() {
    // A program at /opt/game/bin/game gives /opt/game/share.
    static const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share";
    return folder;
}

std::optional<fs::path> Find(std::string_view path, std::initializer_list<std::string_view> extensions) {
    // Joining an absolute path would discard the folder before it, and a zero byte would cut the
    // name off ahead of its extension.
    if (path.starts_with('/') || Contains(path, "..") || Contains(path, {"\0", 1})) return std::nullopt;
    // The root counts before the extension: an .mp3 in assets beats a .wav in generated.
    for (const char* root : {"assets", "generated"}) {
        for (const std::string_view extension : extensions) {
            fs::path file = Folder() / root / std::string(path).append(extension);
            if (std::error_code ignored; fs::is_regular_file(file, ignored)) return file;
        }
    }
    return std::nullopt;
}

std::optional<std::string> Text(std::string_view path) {
    const auto file = Find(path, {".json", ".txt"});
    return file ? ReadFile(*file) : std::nullopt;
}

void ReleaseUnused() {
    RasterCache::Clear();
    // The engine can run without a sound output.
    if (AudioOutput::Instance) AudioOutput::Instance->ReleaseUnused();
}

}  // namespace lumarix::Resources
