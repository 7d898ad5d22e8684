/*
 * Pulls the reward code out of a link and tells whether a code's date is near today.
 * FindRewardCode reduces the url to its payload through PayloadOf and accepts it only when the
 * marker is in it. IsTodayInRangePlusMinus1Day is a separate step that takes the date as text and
 * needs no link.
 */
#include "core/model/RewardLink.h"

#include <algorithm>
#include <cctype>

#include "engine/Log.h"
#include "engine/Strings.h"

namespace lumarix {
namespace {

using namespace std::chrono;

constexpr std::string_view kQueryKey = "deep_link_value=";
constexpr std::string_view kScheme = "lumarix://";
constexpr std::string_view kLinkServicePath = "/Uf8j/";
constexpr std::string_view kRewardMarker = "s_";

std::string Before(std::string_view text, char separator) { return std::string(text.substr(0, text.find(separator))); }

std::string PayloadOf(std::string_view url, std::string_view linkServiceHost) {
    if (const std::size_t key = url.find(kQueryKey); key != url.npos)
        return Before(url.substr(key + kQueryKey.size()), '&');

    const std::string linkServicePrefix = std::string(linkServiceHost).append(kLinkServicePath);
    return Before(Replace(Replace(std::string(url), linkServicePrefix, ""), kScheme, ""), '?');
}

std::optional<sys_days> ParseCodeDate(std::string_view text) {
    constexpr std::string_view kForm = "yyyyMMdd";
    const auto isDigit = [](unsigned char character) { return std::isdigit(character); };
    if (text.size() != kForm.size() || !std::ranges::all_of(text, isDigit)) return std::nullopt;

    // Eight digits fit an int: 20270314 splits into 2027, 3 and 14. A day such as 20270230 passes
    // the digit test and is caught by ok().
    const int number = std::stoi(std::string(text));
    const year_month_day date = year(number / 10000) / (number / 100 % 100) / (number % 100);
    return date.ok() ? std::optional<sys_days>(date) : std::nullopt;
}

}  // namespace

std::optional<std::string> FindRewardCode(std::string_view url, std::string_view linkServiceHost) {
    const std::string payload = PayloadOf(url, linkServiceHost);
    if (!Contains(payload, kRewardMarker)) return std::nullopt;
    return Replace(payload, kRewardMarker, "");
}

bool IsTodayInRangePlusMinus1Day(std::string_view dateText, Instant now) {
    if (Trim(dateText).empty()) {
        Log::Error("GameConfig.IsTodayInRangePlusMinus1Day: date string is null or empty.");
        return false;
    }
    const std::optional<sys_days> date = ParseCodeDate(dateText);
    if (!date) {
        Log::Error("GameConfig.IsTodayInRangePlusMinus1Day: invalid date format '{0}'. Expected yyyyMMdd.", dateText);
        return false;
    }
    // Whole UTC days are compared, so a code of the 14th holds from the start of the 13th to the
    // end of the 15th.
    return abs(floor<days>(now) - *date) <= days(1);
}

}  // namespace lumarix
