/*
 * Serves key and value pairs from a JSON file in the cloud's folder and lets the program change
 * one of them. Both Fetch and Set go through Read, so edits made by hand are picked up and survive
 * a Set.
 */
#include "localcloud/ConfigFile.h"

#include <nlohmann/json.hpp>

#include "localcloud/ContentFolder.h"
#include "localcloud/Types.h"

namespace lumarix::localcloud {
namespace {

constexpr int kIndent = 2;

// A missing file counts as an empty object, while a broken one throws, so that Set does not
// overwrite it.
Json Read(const std::filesystem::path& file) {
    if (!std::filesystem::exists(file)) return Json::object();
    Json values = Json::parse(ReadWhole(file), nullptr, false);
    if (!values.is_object()) throw std::runtime_error(file.filename().string() + " is not a JSON object");
    return values;
}

}  // namespace

ConfigFile::ConfigFile(const std::filesystem::path& folder)
    : file(folder / "remote-config.json"), preprodFile(folder / "remote-config.preprod.json") {
    if (!std::filesystem::exists(file)) Write(Json::object());
}

HttpResponse ConfigFile::Fetch(const Call& call) {
    const std::string project = call.Project();
    // The router has already removed the leading /v1/projects/, so the path starts with the
    // project, which has to agree with the key's.
    if (call.path != project + "/namespaces/firebase:fetch") throw Refusal(kHttpNotFound, "NOT_FOUND");
    Required(call.Body(), "app_instance_id");

    Json entries = Read(file);
    // Top-level keys are replaced whole: {"a":1,"b":2} under {"b":3} gives a = 1 and b = 3.
    if (project == kPreproduction) entries.update(Read(preprodFile));
    if (entries.empty()) return Reply({{"state", "EMPTY_CONFIG"}});
    for (Json& value : entries) {
        // The number 5 becomes "5"; a string is left alone, as dumping it would add quotes.
        if (!value.is_string()) value = Dump(value);
    }
    return Reply({{"entries", entries}, {"state", "UPDATE"}});
}

void ConfigFile::Set(const std::string& key, const std::string& value) {
    Json values = Read(file);
    values[key] = value;
    Write(values);
}

void ConfigFile::Write(const Json& values) const {
    namespace fs = std::filesystem;
    constexpr fs::perms kReadable =
        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read;
    WriteWhole(file, Dump(values, kIndent) + '\n', kReadable);
}

}  // namespace lumarix::localcloud
