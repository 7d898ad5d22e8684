/*
 * Finds and serves files below a root folder by object key, and holds the file helpers that other
 * services share. Find checks the key's steps before it touches the disk, and Serve turns a failed
 * lookup into a 404. WriteWhole fills a draft beside the target and then renames it.
 */
#include "localcloud/ContentFolder.h"

#include <fstream>

#include <fcntl.h>
#include <unistd.h>

#include "localcloud/Call.h"

namespace lumarix::localcloud {

std::optional<std::filesystem::path> ContentFolder::Find(const std::string& key) const {
    std::error_code ignored;
    // The error code makes a file that cannot be examined count as not found instead of throwing.
    if (!StaysInside(key) || !std::filesystem::is_regular_file(root / key, ignored)) return std::nullopt;
    return root / key;
}

HttpResponse ContentFolder::Serve(const std::string& key) const {
    const auto file = Find(key);
    if (!file) throw Refusal(kHttpNotFound, "NOT_FOUND");
    return {kHttpOk, ReadWhole(*file), ContentTypeOf(*file)};
}

bool StaysInside(const std::string& key) {
    // Takes one step at a time: "a/b" tests "a", then "b". With no slash left, substr takes all
    // that remains.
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
    // The size is read beforehand, so a file that has shrunk since then fails here instead of
    // giving padded bytes.
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
        throw std::runtime_error("cannot read " + file.filename().string());
    return bytes;
}

void WriteWhole(const std::filesystem::path& file, const std::string& bytes, std::filesystem::perms permissions) {
    // In the same folder as the target, so the rename stays within one file system and replaces
    // the file in one step.
    const std::filesystem::path draft = file.string() + ".new";
    const int descriptor =
        open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, static_cast<mode_t>(permissions));
    bool isWritten = descriptor >= 0;
    for (std::string_view rest = bytes; isWritten && !rest.empty();) {
        const ssize_t written = write(descriptor, rest.data(), rest.size());
        // A short write goes round again with the rest, and an interrupted one with all of it.
        // Zero bytes written counts as failure, or the loop might not end.
        isWritten = written > 0 || (written < 0 && errno == EINTR);
        rest.remove_prefix(static_cast<std::size_t>(std::max<ssize_t>(written, 0)));
    }
    isWritten = isWritten && fsync(descriptor) == 0;
    // close stands first so that the descriptor is released even after a failed write.
    if (descriptor >= 0) isWritten = close(descriptor) == 0 && isWritten;
    std::error_code error;
    if (isWritten) std::filesystem::rename(draft, file, error);
    if (!isWritten || error) {
        std::filesystem::remove(draft, error);
        throw std::runtime_error("cannot write " + file.filename().string());
    }
}

}  // namespace lumarix::localcloud
