/*
 * Declares a preference store that reads its file once, at construction, and answers from memory
 * afterwards.
 */
#pragma once

#include <filesystem>
#include <map>

#include "engine/Owner.h"
#include "platform/Preferences.h"

namespace lumarix {

/// The preferences as one flat JSON object in a file, which is replaced whole at every change.
class FilePreferences final : public Preferences, Owner {
public:
    explicit FilePreferences(std::filesystem::path path);

    std::optional<std::string> Get(const std::string& name) const override;
    bool Set(const std::string& name, const std::string& value) override;
    bool Delete(const std::string& name) override;
    Future<bool> SetInBackground(const std::string& name, const std::string& value) override;

private:
    using Entries = std::map<std::string, std::string>;

    void Load();
    void KeepAside() const;
    // Writes all entries, after any background write still under way.
    bool Store() const;
    RoutineOf<bool> StoreInBackgroundRoutine(std::string name, std::string value, std::optional<std::string> previous);
    // Undoes a change only while the entry still holds `value`; without a previous value the entry
    // is removed.
    void TakeBack(const std::string& name, const std::string& value, const std::optional<std::string>& previous);
    bool Checked(bool isStored) const;

    const std::filesystem::path path;
    // May be ahead of the file while a background write runs.
    Entries entries;
};

}  // namespace lumarix
