#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/HttpTypes.h"

namespace lumarix::localcloud {

/// The content builder's output, served read-only.
class ContentFolder {
public:
    explicit ContentFolder(std::filesystem::path root) : root(std::move(root)) {}

    /// The file of an object key; nothing when there is none, or the key would lead out of the folder.
    std::optional<std::filesystem::path> Find(const std::string& key) const;
    HttpResponse Serve(const std::string& key) const;

private:
    std::filesystem::path root;
};

/// Whether every step of the key is a plain name.
bool StaysInside(const std::string& key);
std::string ContentTypeOf(const std::filesystem::path& file);
std::string ReadWhole(const std::filesystem::path& file);
/// Replaces the file with the bytes, or leaves it as it was: the bytes reach the disk before they take its name.
void WriteWhole(const std::filesystem::path& file, const std::string& bytes, std::filesystem::perms permissions);

}  // namespace lumarix::localcloud
