#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace lumarix {

/// The cipher of stored records: the text as UTF-16LE, through DES in CBC mode with PKCS7 padding, as Base64.
/// It keeps the curious out and no more; it stays because records on devices are written in it.
struct DesCipher {
    using Block = std::array<std::uint8_t, 8>;
    /// Triple DES with the key three times gives the same bytes as single DES, at three times the work. It is the way
    /// left where OpenSSL's legacy provider, which alone keeps single DES, cannot be loaded.
    enum class Way { Quickest, TripleWithOneKey };
    /// Whether the quickest way is single DES on this system.
    static bool HasSingleDes();

    std::string Encrypt(std::string_view text) const;
    /// Throws when `base64` was not made by `Encrypt` with this key.
    std::string Decrypt(std::string_view base64) const;

    Block key;
    Block iv;
    Way way = Way::Quickest;
};

}  // namespace lumarix
