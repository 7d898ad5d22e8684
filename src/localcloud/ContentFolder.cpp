#include "localcloud/ContentFolder.h"

#include <fstream>

#include "localcloud/Call.h"

namespace lumarix::localcloud {

std::optional<std::filesystem::path> ContentFolder::Find(const std::string& key) const {
    std::error_code ignored;
    if (!StaysInside(key) || !std::filesystem::is_regular_file(root / key, ignored)) return std::nullopt;
    return root / key;
}

HttpResponse ContentFolder::Serve(const std::string& key) const {
    const auto file = Find(key);
    if (!file) throw Refusal(kHttpNotFound, "NOT_FOUND");
    return {kHttpOk, ReadWhole(*file), ContentTypeOf(*file)};
}

bool StaysInside(const std::string& key) {
    for (std::string_view rest = key;;) {
        const std::size_t slash = rest.find('/');
        if (!IsPlainName(rest.substr(0, slash))) return false;
        if (slash == std::string_view::npos) return true;
        rest.remove_prefix(slash + 1);
    }
}

std::string ContentTypeOf(const std::filesystem::path& file) {
    static const Form kTypes = {
        {".json", kJsonType}, {".jpg", "image/jpeg"}, {".mp3", "audio/mpeg"}, {".mp4", "video/mp4"}};
    const auto type = kTypes.find(file.extension());
    return type == kTypes.end() ? "application/octet-stream" : type->second;
}

std::string ReadWhole(const std::filesystem::path& file) {
    std::string bytes(std::filesystem::file_size(file), '\0');
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
        throw std::runtime_error("cannot read " + file.filename().string());
    return bytes;
}

}  // namespace lumarix::localcloud
