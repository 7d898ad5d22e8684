#pragma once

#include <string>
#include <string_view>

#include "engine/Routine.h"

/// Enciphered entries in the preferences store, under names that only this device can work out.
namespace lumarix::SPlayerPrefs {

/// Tells whether the value is safely stored. A failure is logged.
bool SetString(std::string_view key, std::string_view value);
/// The same, with the cipher and the disk off the main thread. Kill it when a newer value overtakes it.
RoutineOf<bool> SetStringInternal(std::string key, std::string value);
std::string GetString(std::string_view key, std::string defaultValue = {});
bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
/// Copies an entry as it stands to a name that nothing overwrites.
void KeepAside(std::string_view key);

/// The name of a key's entry.
std::string Md5(std::string_view s);
std::string Encrypt(std::string_view s);
/// Throws when `s` was not made by `Encrypt`.
std::string Decrypt(std::string_view s);

}  // namespace lumarix::SPlayerPrefs
