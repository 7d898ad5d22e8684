#pragma once

#include <filesystem>
#include <optional>
#include <string>

/// What ships inside the app, by path without extension: first from the assets, then from what the build made.
namespace lumarix::Resources {

/// The folder "share" beside the folder of the program.
const std::filesystem::path& Folder();

/// The file with the first of the extensions that exists. A path that would leave the resources finds nothing.
std::optional<std::filesystem::path> Find(std::string_view path, std::initializer_list<std::string_view> extensions);

/// The text of a ".json" or ".txt" resource.
std::optional<std::string> Text(std::string_view path);

/// Drops the cached pictures and sounds that nothing shows or plays.
void ReleaseUnused();

}  // namespace lumarix::Resources
