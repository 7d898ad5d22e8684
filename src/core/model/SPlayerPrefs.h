#pragma once

#include <functional>
#include <string>
#include <string_view>

/// Enciphered entries in the preferences store, under names that only this device can work out.
namespace lumarix::SPlayerPrefs {

/// Runs `onStored` once the value is in the store, which it never is when the write fails or is overtaken.
/// A write that is not immediate is enciphered off the main thread.
void SetString(const std::string& key, std::string value, bool isImmediately, std::function<void()> onStored = {});
std::string GetString(const std::string& key, std::string defaultValue = {});
bool HasKey(const std::string& key);
void DeleteKey(const std::string& key);

/// The name of a key's entry.
std::string Md5(std::string_view s);
std::string Encrypt(std::string_view s);
/// Throws when `s` was not made by `Encrypt`.
std::string Decrypt(std::string_view s);

}  // namespace lumarix::SPlayerPrefs
