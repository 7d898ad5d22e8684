#include <fmt/format.h>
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

TEST(DesCipher, FindsSingleDesOnThisSystem) { EXPECT_TRUE(DesCipher::HasSingleDes()); }

// Records written by either way must read back in the other, on a device that updates or loses the legacy provider.
TEST(DesCipher, BothWaysAgreeOnARecord) {
    std::string record = R"({"Loc":"ja-JP","Cards":{)";
    for (int card = 0; card < 300; ++card)
        record += fmt::format(R"("Task_{0}_EN":{{"Name":"Task_{0}_EN","IsRoundComplete":[1,0,1]}},)", 100'000 + card);
    record += R"("Title":"ΕΛ 日本語 🦉"}})";
    DesCipher triple = kCipher;
    triple.way = DesCipher::Way::TripleWithOneKey;

    const std::string enciphered = kCipher.Encrypt(record);
    EXPECT_EQ(triple.Encrypt(record), enciphered);
    EXPECT_EQ(triple.Decrypt(enciphered), record);
    EXPECT_EQ(kCipher.Decrypt(triple.Encrypt(record)), record);
}

TEST(DesCipher, RefusesWhatItDidNotMake) {
    for (const char* text : {"", "not Base64!", "====", "AAAA", "AAAAAAAAAAA=", "H2ti4kChd1hjvhEMxa9sstCw3FDxDxcW"})
        EXPECT_THROW(kCipher.Decrypt(text), std::runtime_error) << text;
}

}  // namespace
}  // namespace lumarix
