#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/JsonFwd.h"
#include "engine/Singleton.h"

namespace lumarix {

/// Every key, salt, address, mask and marker of the build, by dotted name such as "saves.key".
class Settings : public Singleton<Settings> {
public:
    /// The defaults, overridden key by key from a file unless its path is empty.
    /// Throws one line that names the setting when one is unknown or has the wrong form.
    explicit Settings(const std::filesystem::path& overrides = {});
    ~Settings();

    static std::string Text(std::string_view name);
    static int64_t Number(std::string_view name);
    static std::vector<std::string> List(std::string_view name);
    /// Of a setting written as hex text.
    static std::string Bytes(std::string_view name);

private:
    std::unique_ptr<Json> values;
};

}  // namespace lumarix
