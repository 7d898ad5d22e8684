/*
 * Makes and checks tokens that carry their own expiry and subject under an HMAC-SHA256, so no
 * issued token has to be stored. The key lives in the database, and tokens therefore outlast a
 * restart. The free functions supply the hashing, comparison and random text that other services
 * use as well.
 */
#include "localcloud/Signer.h"

#include <array>
#include <span>
#include <stdexcept>

#include <openssl/crypto.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include "localcloud/Database.h"
#include "platform/Url.h"

namespace lumarix::localcloud {
namespace {

constexpr std::size_t kIdBytes = 16;

std::string Hex(std::span<const unsigned char> bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    for (const unsigned char byte : bytes) text += {kDigits[byte >> 4], kDigits[byte & 0xF]};
    return text;
}

}  // namespace

Signer::Signer(Database& database, UnixClock clock) : clock(std::move(clock)) {
    database.Run("INSERT OR IGNORE INTO secrets VALUES ('signing', ?)", {RandomId() + RandomId()});
    // Read back instead of keeping the text just generated, so that a secret stored by an earlier
    // start is the one used.
    secret = database.Run("SELECT value FROM secrets WHERE name = 'signing'").at(0).at(0);
}

// A token reads EXPIRY.SUBJECT.SIGNATURE.
std::string Signer::Sign(const std::string& purpose, const std::string& subject, std::chrono::seconds lifetime) const {
    // The expiry is absolute: at clock 1000, a lifetime of 900 gives a claim that begins "1900.".
    const std::string claim = std::to_string(clock() + lifetime.count()) + '.' + UrlEncode(subject);
    return claim + '.' + Digest(purpose + '\n' + claim);
}

Signer::Claim Signer::Check(const std::string& purpose, const std::string& token) const {
    // The signature is hex and has no dot, so the last dot ends the claim even if the subject
    // contains some.
    const std::size_t lastDot = token.rfind('.');
    const std::string claim = token.substr(0, lastDot);
    if (lastDot == std::string::npos || !EqualInConstantTime(token.substr(lastDot + 1), Digest(purpose + '\n' + claim)))
        return {Verdict::Forged, {}};
    // Parsed only after the signature matched, so the text is one that Sign built. std::stoll
    // stops at the first dot, and a token expiring at 1900 is already expired at 1900.
    if (std::stoll(claim) <= clock()) return {Verdict::Expired, {}};
    return {Verdict::Valid, UrlDecode(claim.substr(claim.find('.') + 1))};
}

std::string Signer::Digest(const std::string& text) const {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    if (!HMAC(EVP_sha256(), secret.data(), static_cast<int>(secret.size()),
              reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest.data(), nullptr))
        throw std::runtime_error("signing failed");
    return Hex(digest);
}

std::string Fingerprint(const std::string& text) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest.data());
    return Hex(digest);
}

bool EqualInConstantTime(const std::string& a, const std::string& b) {
    // CRYPTO_memcmp reads the same length from both, so sizes must match first.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string RandomId() {
    std::array<unsigned char, kIdBytes> bytes{};
    if (RAND_bytes(bytes.data(), bytes.size()) != 1) throw std::runtime_error("no source of random bytes");
    return Hex(bytes);
}

}  // namespace lumarix::localcloud
