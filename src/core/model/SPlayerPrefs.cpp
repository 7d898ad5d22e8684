/*
 * Stores text in the preferences with both the entry name and the value disguised. Md5 derives the
 * name from the key, a salt and the device id, and every access by key goes through it, so a
 * change to any of the three makes earlier entries unfindable. Values pass through a cipher that
 * is built anew from the settings for each use. SetString does all of this at once, while
 * SetStringInternal awaits the enciphering and then the write.
 */
#include "core/model/SPlayerPrefs.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/md5.h>

#include "core/model/DesCipher.h"
#include "engine/Log.h"
#include "engine/Worker.h"
#include "platform/Device.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"

namespace lumarix::SPlayerPrefs {
namespace {

// The block starts zeroed and takes at most its own size, so a shorter setting leaves zeros at the
// end and a longer one is cut.
DesCipher::Block BlockOf(std::string_view setting) {
    DesCipher::Block block{};
    Settings::Bytes(setting).copy(reinterpret_cast<char*>(block.data()), block.size());
    return block;
}

DesCipher Cipher() { return {BlockOf("saves.key"), BlockOf("saves.iv")}; }

Future<std::string> EncryptAsync(std::string s) {
    // The cipher is built in the capture, on the calling thread, so the settings are not read from
    // the worker. The task owns the text it enciphers.
    return Worker::Run([cipher = Cipher(), s = std::move(s)] { return cipher.Encrypt(s); });
}

}  // namespace

bool SetString(std::string_view key, std::string_view value) {
    return Preferences::Instance->Set(Md5(key), Encrypt(value));
}

// The strings come by value because the routine must own them while it is suspended; a view could
// outlive its text.
RoutineOf<bool> SetStringInternal(std::string key, std::string value) {
    try {
        const Future<std::string> enciphering = EncryptAsync(std::move(value));
        const std::string enciphered = co_await enciphering;
        const Future<bool> storing = Preferences::Instance->SetInBackground(Md5(key), enciphered);
        const bool isStored = co_await storing;
        if (!isStored) Log::Error("SetStringInternal: the preferences could not be written");
        co_return isStored;
    } catch (const std::exception& error) {
        Log::Error("SetStringInternal: {0}", error.what());
        co_return false;
    }
}

std::string GetString(std::string_view key, std::string defaultValue) {
    const std::optional<std::string> stored = Preferences::Instance->Get(Md5(key));
    try {
        // A failed decryption yields the default, just as a missing entry does. A caller that must
        // tell the two apart has to ask HasKey first.
        return stored ? Decrypt(*stored) : defaultValue;
    } catch (const std::exception& error) {
        Log::Error("GetString decrypt error: {0}", error.what());
        return defaultValue;
    }
}

bool HasKey(std::string_view key) { return Preferences::Instance->Get(Md5(key)).has_value(); }

void DeleteKey(std::string_view key) { Preferences::Instance->Delete(Md5(key)); }

void KeepAside(std::string_view key) {
    Preferences& store = *Preferences::Instance;
    const std::optional<std::string> value = store.Get(Md5(key));
    if (!value) return;

    std::string aside = Md5(key) + ".unreadable";
    // Tries ".unreadable", then ".unreadable2", ".unreadable3" and so on until a name is free, so
    // earlier copies survive. The entry itself also stays under its own name.
    for (int number = 2; store.Get(aside); ++number) aside = fmt::format("{0}.unreadable{1}", Md5(key), number);
    if (store.Set(aside, *value)) Log::Warning("The unreadable entry is kept as {0}", aside);
}

std::string Md5(std::string_view s) {
    const std::string salted =
        fmt::format("{0}{1}{2}", s, Settings::Text("saves.salt"), Device::Instance->facts.uniqueId);
    std::array<unsigned char, MD5_DIGEST_LENGTH> digest;
    if (!EVP_Digest(salted.data(), salted.size(), digest.data(), nullptr, EVP_md5(), nullptr))
        throw std::runtime_error("MD5 is not available.");
    // The 16 bytes become 32 hex digits. The fixed width keeps the zero in a byte such as 0a;
    // without it different digests could share a name.
    return fmt::format("{0:02x}", fmt::join(digest, ""));
}

std::string Encrypt(std::string_view s) { return Cipher().Encrypt(s); }

std::string Decrypt(std::string_view s) { return Cipher().Decrypt(s); }

}  // namespace lumarix::SPlayerPrefs
