#pragma once

#include <filesystem>
#include <string>

#include "localcloud/Call.h"

namespace lumarix::localcloud {

/// The remote configuration: remote-config.json, read anew at every fetch so that it can be edited at any time.
/// Pre-production sees remote-config.preprod.json laid over it. A value that is not a text is served as its JSON.
class ConfigFile {
public:
    explicit ConfigFile(const std::filesystem::path& folder);

    HttpResponse Fetch(const Call& call);
    void Set(const std::string& key, const std::string& value);

private:
    void Write(const Json& values) const;

    std::filesystem::path file;
    std::filesystem::path preprodFile;
};

}  // namespace lumarix::localcloud
