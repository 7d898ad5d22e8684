#include <gtest/gtest.h>

#include "core/model/DesCipher.h"

namespace lumarix {
namespace {

constexpr DesCipher kCipher{.key = {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF},
                            .iv = {0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88}};

// The enciphered texts come from `iconv -t UTF-16LE | openssl enc -des-cbc -provider legacy -K ... -iv ... -a`.
TEST(DesCipher, AgreesWithTheOpensslCommandLineBothWays) {
    for (const auto& [plain, enciphered] :
         {std::pair{"", "DGoYZ3kbVIo="},
          {R"({"Loc":"ΕΛ 日本語 🦉"})", "H2ti4kChd1hjvhEMxa9sstCw3FDxDxcW5fXxPjDt9RYmVhe1pfNRNg=="}}) {
        EXPECT_EQ(kCipher.Encrypt(plain), enciphered);
        EXPECT_EQ(kCipher.Decrypt(enciphered), plain);
    }
}

TEST(DesCipher, RefusesWhatItDidNotMake) {
    for (const char* text : {"", "not Base64!", "====", "AAAA", "AAAAAAAAAAA=", "H2ti4kChd1hjvhEMxa9sstCw3FDxDxcW"})
        EXPECT_THROW(kCipher.Decrypt(text), std::runtime_error) << text;
}

}  // namespace
}  // namespace lumarix
