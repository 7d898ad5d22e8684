/*
 * Turns the text of a schedule date into local time: a regular expression settles the form, the
 * calendar check settles the date.
 */
#include "core/model/ScheduleDate.h"

#include <regex>
#include <stdexcept>

#include <fmt/format.h>

namespace lumarix {

LocalTime ParseScheduleDate(const std::string& text) {
    using namespace std::chrono;
    enum Group { Year = 1, Month, Day, Hour, Minute, Second, Fraction, OffsetSign, OffsetHour, OffsetMinute };
    static const std::regex kForm(R"((\d{4})[-/](\d\d?)[-/](\d\d?))"
                                  R"((?:[T ]([01]?\d|2[0-3]):([0-5]\d)(?::([0-5]\d)(?:\.(\d{1,7}))?)?)?)"
                                  R"((?:Z| ?([+-])([01]\d):?([0-5]\d)?)?)");
    constexpr int kDigitsOfATick = 7;

    std::smatch match;
    const bool hasForm = std::regex_match(text, match, kForm);
    // A group that is absent counts as 0, so a date without a time means midnight. When the form
    // does not match, year, month and day are all 0, and the date check below rejects that as
    // well.
    const auto number = [&](Group group) { return hasForm && match[group].matched ? std::stoi(match[group]) : 0; };
    const year_month_day date = year(number(Year)) / number(Month) / number(Day);
    if (!date.ok()) throw std::runtime_error(fmt::format("'{0}' is not a date.", text));

    // Zeros are added on the right: ".5" becomes 5000000 ticks, and no fraction becomes 0.
    const Duration fraction(std::stoi(fmt::format("{0:0<{1}}", match.str(Fraction), kDigitsOfATick)));
    const Duration timeOfDay = hours(number(Hour)) + minutes(number(Minute)) + seconds(number(Second)) + fraction;
    if (!match[OffsetSign].matched) return local_days(date) + timeOfDay;

    const minutes offset = hours(number(OffsetHour)) + minutes(number(OffsetMinute));
    // The offset is taken off to reach UTC: 09:00+02:00 is 07:00 UTC, which is then shown on the
    // local clock.
    return ToLocal(sys_days(date) + timeOfDay - (match[OffsetSign] == "+" ? offset : -offset));
}

}  // namespace lumarix
