/*
 * Converts between moments and the device's local time, using the zone offset in force at the
 * moment concerned, and formats local times.
 */
#include "engine/Time.h"

#include <ctime>

#include <fmt/core.h>

namespace lumarix {
namespace {

using namespace std::chrono;

Duration ZoneOffsetAt(Instant instant) {
    tzset();  // the player may have travelled since the last call
    const std::time_t moment = floor<seconds>(instant).time_since_epoch().count();
    std::tm local{};
    return localtime_r(&moment, &local) ? seconds(local.tm_gmtoff) : Duration::zero();
}

}  // namespace

LocalTime ToLocal(Instant instant) { return LocalTime(instant.time_since_epoch() + ZoneOffsetAt(instant)); }

Instant ToInstant(LocalTime time) {
    const Instant asIfUniversal(time.time_since_epoch());
    // The offset depends on the moment sought, so a first guess reads the local time as universal.
    // Two hours ahead of it, 12:00 is looked up as 12:00, then as 10:00.
    return asIfUniversal - ZoneOffsetAt(asIfUniversal - ZoneOffsetAt(asIfUniversal));
}

std::string ToText(LocalTime time) {
    // Rounding down, not towards zero, keeps the clock part from going negative before 1970.
    const local_days day = floor<days>(time);
    const year_month_day date(day);
    const hh_mm_ss clock(floor<seconds>(time - day));
    return fmt::format("{0:04}-{1:02}-{2:02} {3:02}:{4:02}:{5:02}", int(date.year()), unsigned(date.month()),
                       unsigned(date.day()), clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

}  // namespace lumarix
