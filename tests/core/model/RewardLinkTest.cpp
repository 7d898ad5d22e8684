/*
 * Checks how a reward travels in a link: FindRewardCode takes the short code out of a URL,
 * ShortCodeEncoder turns it into a path with a reward and a date, and IsTodayInRangePlusMinus1Day
 * tells whether that date is near enough.
 */
#include <gtest/gtest.h>

#include "core/model/RewardLink.h"
#include "core/model/ShortCodeEncoder.h"

namespace lumarix {
namespace {

using namespace std::chrono;
using namespace std::chrono_literals;

TEST(RewardLink, CarriesItsCodeInAnyOfThreeForms) {
    for (const char* url : {"lumarix://s_Ab3", "https://go.example/Uf8j/s_Ab3?from=post",
                            "https://other.example/?a=1&deep_link_value=s_Ab3&b=s_2"})
        EXPECT_EQ(FindRewardCode(url, "https://go.example"), "Ab3") << url;
    for (const char* url : {"", "lumarix://shop?s_Ab3", "lumarix://?deep_link_value=map&s_Ab3"})
        EXPECT_EQ(FindRewardCode(url, "https://go.example"), std::nullopt) << url;
}

TEST(RewardLink, IsGoodFromTheDayBeforeItsDateToTheDayAfter) {
    const Instant day = sys_days{2027y / March / 14};
    // The window is three whole days: its first second counts, while the midnight that ends it
    // does not.
    for (const auto& [now, isGood] :
         {std::pair{day - 24h - 1s, false}, {day - 24h, true}, {day + 48h - 1s, true}, {day + 48h, false}})
        EXPECT_EQ(IsTodayInRangePlusMinus1Day("20270314", now), isGood);
    for (const char* date : {"", " ", "2027314", "20270230", "-2027031"})
        EXPECT_FALSE(IsTodayInRangePlusMinus1Day(date, day)) << date;
}

TEST(ShortCode, IsTheMaskedRewardInBase62) {
    const ShortCodeEncoder encoder(0x0123456789ABCDEF);
    EXPECT_EQ(encoder.EncodeFromPath("c_100_20270314"), "8QNs9lNxJiP");
    EXPECT_EQ(encoder.DecodeToPath("8QNs9lNxJiP"), "c_100_20270314");
    // An unreadable code decodes as zero, and unmasking zero yields the mask itself, split into 8,
    // 24 and 32 bits. The cast is needed because 0x89ABCDEF does not fit an int, and braces refuse
    // to narrow it.
    EXPECT_EQ(encoder.Decode("8QN-"), (RewardCode{0x01, 0x234567, static_cast<int>(0x89ABCDEF)}))
        << "only the mask is left";
    EXPECT_EQ(encoder.Decode(""), RewardCode{});
    // 16777216 is 2^24, one more than 24 bits can hold.
    for (const char* path : {"c_16777216_20270314", "c_-1_20270314", "c_1", "coins_1_20270314"})
        EXPECT_THROW(encoder.EncodeFromPath(path), std::invalid_argument) << path;
}

}  // namespace
}  // namespace lumarix
