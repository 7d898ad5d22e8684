/*
 * Keeps string preferences in a map and writes the whole map to one JSON file at every change. The
 * constructor loads the file; if it is damaged, it is renamed aside and the entries that could be
 * read are stored anew. Set and Delete write before they return, while SetInBackground has a
 * worker write a copy and takes its change back if that write fails. The map changes before the
 * write, so Get sees a new value at once.
 */
#include "platform/desktop/FilePreferences.h"

#include <algorithm>

#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Worker.h"

namespace lumarix {
namespace {

namespace fs = std::filesystem;

// The replace handler puts U+FFFD in place of invalid UTF-8, on which a plain dump would throw.
bool Write(const fs::path& path, const std::map<std::string, std::string>& entries) {
    return WriteFile(path, Json(entries).dump(2, ' ', false, Json::error_handler_t::replace), FileAccess::OwnerOnly);
}

}  // namespace

FilePreferences::FilePreferences(fs::path path) : path(std::move(path)) { Load(); }

void FilePreferences::Load() {
    if (std::error_code ignored; !fs::exists(path, ignored)) return;
    // With exceptions off, text that does not parse gives a discarded value, which is no object
    // and so counts as damage below.
    const Json stored = Json::parse(ReadFile(path).value_or(""), nullptr, false);
    if (stored.is_object())
        for (const auto& [name, value] : stored.items())
            if (value.is_string()) entries[name] = value;
    // The sizes differ when some value is not a string: {"a": "1", "b": 2} holds two values but
    // yields one entry.
    if (!stored.is_object() || stored.size() != entries.size()) KeepAside();
}

void FilePreferences::KeepAside() const {
    std::error_code error;
    fs::path aside = path.string() + ".damaged";
    for (int number = 2; fs::exists(aside, error); ++number)
        aside = fmt::format("{0}.damaged{1}", path.string(), number);
    fs::rename(path, aside, error);
    Log::Error("The preferences are damaged; {0}", error ? error.message() : "kept as " + aside.filename().string());
    // Only once the damaged file has moved away may a new one take its path; a failed rename
    // leaves it untouched.
    if (!error && !entries.empty()) Store();
}

std::optional<std::string> FilePreferences::Get(const std::string& name) const {
    const auto found = entries.find(name);
    return found == entries.end() ? std::nullopt : std::optional(found->second);
}

bool FilePreferences::Set(const std::string& name, const std::string& value) {
    entries[name] = value;
    return Store();
}

bool FilePreferences::Delete(const std::string& name) {
    entries.erase(name);
    return Store();
}

Future<bool> FilePreferences::SetInBackground(const std::string& name, const std::string& value) {
    // Read before the map changes, as this is what a failed write goes back to.
    std::optional<std::string> previous = Get(name);
    entries[name] = value;
    return Launch(StoreInBackgroundRoutine(name, value, std::move(previous)));
}

bool FilePreferences::Store() const {
    Worker::Instance->WaitUntilIdle();  // or an earlier write could land after this one
    return Checked(Write(path, entries));
}

RoutineOf<bool> FilePreferences::StoreInBackgroundRoutine(std::string name, std::string value,
                                                          std::optional<std::string> previous) {
    // The worker gets its own copies, so the map may change while it writes.
    const Future<bool> written = Worker::Run([path = path, entries = entries] { return Write(path, entries); });
    const bool isStored = co_await written;
    if (!isStored) TakeBack(name, value, previous);
    co_return isStored;
}

// Otherwise the next write of any entry would carry to the disk a change that its own write could not store.
void FilePreferences::TakeBack(const std::string& name, const std::string& value,
                               const std::optional<std::string>& previous) {
    const auto entry = entries.find(name);
    if (entry == entries.end() || entry->second != value) return;  // a later change stands
    if (previous)
        entry->second = *previous;
    else
        entries.erase(entry);
}

bool FilePreferences::Checked(bool isStored) const {
    if (!isStored) Log::Error("The preferences could not be written to {0}", path.string());
    return isStored;
}

}  // namespace lumarix
