/*
 * Enciphers text into Base64 and back. Encrypt recodes to UTF-16LE, runs the cipher and encodes
 * the bytes; Decrypt takes the same steps in reverse order. RunDes serves both directions and
 * picks single DES or its triple form, which read each other's records. A failure in recoding,
 * decoding or the cipher is thrown as a runtime_error.
 */
#include "core/model/DesCipher.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <stdexcept>

#include <iconv.h>
#include <openssl/evp.h>
#include <openssl/provider.h>

namespace lumarix {
namespace {

// The numbers are OpenSSL's own: EVP_CipherInit_ex takes 1 to encipher and 0 to decipher.
enum Direction { Decipher = 0, Encipher = 1 };

const unsigned char* BytesOf(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* RoomOf(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

std::string Recode(std::string text, const char* from, const char* to) {
    const std::unique_ptr<void, decltype(&iconv_close)> converter(iconv_open(to, from), iconv_close);
    // Twice the input is enough both ways. One UTF-8 byte becomes at most two bytes of UTF-16, and
    // two bytes of UTF-16 become at most three of UTF-8.
    std::string result(text.size() * 2, '\0');
    char* in = text.data();
    char* out = result.data();
    std::size_t inLeft = text.size();
    std::size_t outLeft = result.size();
    if (iconv(converter.get(), &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1))
        throw std::runtime_error(std::string("The text is not valid ") + from + ".");
    // iconv lowers outLeft by what it writes, so this cuts off the unused end.
    result.resize(result.size() - outLeft);
    return result;
}

std::string ToBase64(std::string_view bytes) {
    // Every 3 bytes, or part of 3, become 4 characters, and EVP_EncodeBlock adds a closing zero
    // byte: 8 bytes need 12 + 1. Its return value, 12, leaves that byte out.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(RoomOf(text), BytesOf(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::string FromBase64(std::string text) {
    // Diagnostics pasted from a mail arrive broken into lines.
    std::erase_if(text, [](unsigned char character) { return std::isspace(character); });
    // Two signs satisfy both tests and count 2; a single one counts 1.
    const int padding = text.ends_with("==") + text.ends_with('=');
    std::string bytes(text.size(), '\0');
    const int size = EVP_DecodeBlock(RoomOf(bytes), BytesOf(text), static_cast<int>(text.size()));
    // EVP_DecodeBlock returns -1 on bad input and otherwise counts padding as decoded bytes.
    // Twelve characters ending in one = give 9, of which 8 are real.
    if (size < padding) throw std::runtime_error("The text is not Base64.");
    bytes.resize(size - padding);
    return bytes;
}

/// Single DES from the legacy provider, in a library context of its own so that the rest of the process keeps
/// OpenSSL's defaults. Looked up once, for every record enciphered after.
class SingleDes {
public:
    static const EVP_CIPHER* Get() {
        static const SingleDes kLoaded;
        return kLoaded.cipher;
    }

private:
    SingleDes() : context(OSSL_LIB_CTX_new()) {
        // If either step fails, cipher stays null, and RunDes then takes the triple way.
        if (context && OSSL_PROVIDER_load(context, "legacy")) cipher = EVP_CIPHER_fetch(context, "DES-CBC", nullptr);
    }
    ~SingleDes() {
        // The cipher was fetched from the context, so it is released first.
        EVP_CIPHER_free(cipher);
        OSSL_LIB_CTX_free(context);
    }

    OSSL_LIB_CTX* context;
    EVP_CIPHER* cipher = nullptr;
};

std::string RunDes(const DesCipher& cipher, std::string_view input, Direction direction) {
    const EVP_CIPHER* single = cipher.way == DesCipher::Way::Quickest ? SingleDes::Get() : nullptr;
    std::array<std::uint8_t, 3 * sizeof(cipher.key)> tripleKey;
    for (auto next = tripleKey.begin(); next != tripleKey.end();) next = std::ranges::copy(cipher.key, next).out;

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // PKCS7 adds 1 to 8 bytes, a whole block when the input already fits: 16 bytes become 24.
    std::string output(input.size() + sizeof(DesCipher::Block), '\0');
    int body = 0;
    int tail = 0;
    // The order matters: the final call writes the last block straight after the bytes that the
    // update produced, and && stops at the first step that fails.
    const bool succeeded =
        EVP_CipherInit_ex(context.get(), single ? single : EVP_des_ede3_cbc(), nullptr,
                          single ? cipher.key.data() : tripleKey.data(), cipher.iv.data(), direction) &&
        EVP_CipherUpdate(context.get(), RoomOf(output), &body, BytesOf(input), static_cast<int>(input.size())) &&
        EVP_CipherFinal_ex(context.get(), RoomOf(output) + body, &tail);
    if (!succeeded) throw std::runtime_error("The data does not fit the cipher: its length or its padding is wrong.");
    output.resize(body + tail);
    return output;
}

}  // namespace

bool DesCipher::HasSingleDes() { return SingleDes::Get() != nullptr; }

std::string DesCipher::Encrypt(std::string_view text) const {
    return ToBase64(RunDes(*this, Recode(std::string(text), "UTF-8", "UTF-16LE"), Encipher));
}

std::string DesCipher::Decrypt(std::string_view base64) const {
    return Recode(RunDes(*this, FromBase64(std::string(base64)), Decipher), "UTF-16LE", "UTF-8");
}

}  // namespace lumarix
