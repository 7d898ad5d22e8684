/*
 * Runs SQL against one SQLite connection and gives the rows back as text. The constructor creates
 * the file, opens it and applies the schema. Run then fetches a compiled statement from the cache,
 * binds its values, steps through the rows and rewinds the statement for the next caller. One
 * mutex covers all of that, since the connection and the cached statements are shared.
 */
#include "localcloud/Database.h"

#include <fstream>
#include <stdexcept>

#include <sqlite3.h>

namespace lumarix::localcloud {
namespace {

// How long SQLite retries while another connection holds a lock, before the statement fails as
// busy.
constexpr int kBusyTimeoutMs = 2000;

constexpr const char* kSchema = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    PRAGMA foreign_keys = ON;
    PRAGMA journal_size_limit = 67108864;
    BEGIN IMMEDIATE;
    CREATE TABLE IF NOT EXISTS secrets (name TEXT PRIMARY KEY, value TEXT);
    CREATE TABLE IF NOT EXISTS users (id TEXT PRIMARY KEY, createdAt INTEGER, lastLoginAt INTEGER);
    CREATE TABLE IF NOT EXISTS providers (
        user TEXT REFERENCES users ON DELETE CASCADE, project TEXT, provider TEXT, rawId TEXT, email TEXT, name TEXT,
        UNIQUE (project, provider, rawId), UNIQUE (user, provider));
    CREATE TABLE IF NOT EXISTS saves (bucket TEXT, path TEXT, bytes BLOB, PRIMARY KEY (bucket, path));
    CREATE TABLE IF NOT EXISTS installs (id TEXT PRIMARY KEY, key TEXT);
    CREATE TABLE IF NOT EXISTS topics (install TEXT, topic TEXT, PRIMARY KEY (install, topic));
    CREATE TABLE IF NOT EXISTS inbox (id INTEGER PRIMARY KEY, install TEXT, message TEXT);
    CREATE TABLE IF NOT EXISTS events (id INTEGER PRIMARY KEY, time INTEGER, kind TEXT, name TEXT, params TEXT);
    COMMIT;
)";

// The file holds the signing secret. SQLite gives its side files the same permissions.
void CreatePrivately(const std::filesystem::path& file) {
    namespace fs = std::filesystem;
    // An existing file keeps the permissions it has.
    if (fs::exists(file)) return;
    fs::create_directories(file.parent_path());
    std::ofstream(file).close();
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
}

Database::Row ReadRow(sqlite3_stmt* statement) {
    Database::Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        // The blob is asked for before its length, since fetching it may convert the value: an
        // integer 42 becomes the text "42", two bytes long. NULL comes out as an empty string.
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
        row.emplace_back(bytes ? bytes : "", sqlite3_column_bytes(statement, column));
    }
    return row;
}

}  // namespace

Database::Database(const std::filesystem::path& file) : connection(nullptr, sqlite3_close) {
    CreatePrivately(file);
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.c_str(), &opened);
    // Owned before the check, because SQLite usually hands out a handle even when opening fails;
    // it must be closed, and Check reads its message.
    connection.reset(opened);
    Check(result);
    // Set before the schema runs, whose BEGIN IMMEDIATE may have to wait for another writer.
    sqlite3_busy_timeout(opened, kBusyTimeoutMs);
    Check(sqlite3_exec(opened, kSchema, nullptr, nullptr, nullptr));
}

sqlite3_stmt* Database::Prepared(const char* statement) {
    // The key is the statement's text, not its address, so equal texts share one compiled
    // statement.
    Statement& slot = statements.try_emplace(statement, nullptr, sqlite3_finalize).first->second;
    if (!slot) {
        sqlite3_stmt* compiled = nullptr;
        const int result = sqlite3_prepare_v2(connection.get(), statement, -1, &compiled, nullptr);
        slot.reset(compiled);
        if (result != SQLITE_OK) statements.erase(statement);
        Check(result);
    }
    return slot.get();
}

std::vector<Database::Row> Database::Run(const char* statement, std::initializer_list<std::string_view> values) {
    const std::scoped_lock lock(running);
    sqlite3_stmt* const prepared = Prepared(statement);
    // Left as it was found, whatever happens: a statement that is not reset keeps its read open.
    const auto rewind = [](sqlite3_stmt* used) {
        sqlite3_reset(used);
        return sqlite3_clear_bindings(used);
    };
    const std::unique_ptr<sqlite3_stmt, decltype(rewind)> owner(prepared, rewind);

    int position = 0;
    for (const std::string_view value : values) {
        // Positions count from 1. SQLITE_STATIC makes no copy, which holds because the bindings
        // are cleared before the caller's values go. Everything is bound as text, so SQL that
        // needs a number without a column's affinity has to cast it.
        Check(sqlite3_bind_text(prepared, ++position, value.data(), static_cast<int>(value.size()), SQLITE_STATIC));
    }

    std::vector<Row> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(prepared)) == SQLITE_ROW) rows.push_back(ReadRow(prepared));
    Check(result);
    return rows;
}

std::int64_t Database::UsedBytes() {
    const auto number = [this](const char* pragma) { return std::stoll(Run(pragma).at(0).at(0)); };
    // With 100 pages, 20 of them free, of 4096 bytes each, the result is 80 * 4096 = 327680.
    return (number("PRAGMA page_count") - number("PRAGMA freelist_count")) * number("PRAGMA page_size");
}

void Database::Check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_DONE) return;
    throw std::runtime_error(std::string("cloud database: ") + sqlite3_errmsg(connection.get()));
}

}  // namespace lumarix::localcloud
