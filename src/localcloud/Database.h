#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace lumarix::localcloud {

/// The cloud's SQLite file. Values are always bound, never spliced into a statement. Failures throw.
class Database {
public:
    using Row = std::vector<std::string>;

    explicit Database(const std::filesystem::path& file);

    std::vector<Row> Run(const char* statement, std::initializer_list<std::string_view> values = {});
    /// What the data takes, leaving out the pages that were freed, which are used again before the file grows.
    std::int64_t UsedBytes();

private:
    void Check(int result) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

}  // namespace lumarix::localcloud
