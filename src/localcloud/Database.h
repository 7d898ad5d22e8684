#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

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
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    void Check(int result) const;
    sqlite3_stmt* Prepared(const char* statement);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
    /// The cloud runs a few dozen statements over and over, and compiling one costs more than running it. They are
    /// finalised before the connection closes.
    std::unordered_map<std::string, Statement> statements;
    std::mutex running;
};

}  // namespace lumarix::localcloud
