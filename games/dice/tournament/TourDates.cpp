/*
 * Turns local clock readings and second counts into fixed English text, and turns typed text or a
 * server date into a local reading. The date formatters first cut the reading into date, weekday
 * and time with split, then join the pieces with names and twoDigits. Reading goes the other way:
 * digits and expect move one shared position through the text, and the first mismatch ends the
 * attempt with none. Nothing is kept between calls.
 */
#include "games/dice/tournament/TourDates.h"

#include <array>
#include <charconv>
#include <chrono>
#include <cstdio>

namespace quorva::games::dice {
namespace {

using namespace std::chrono;

// Sunday comes first because c_encoding counts weekdays from Sunday as 0.
constexpr std::array<std::string_view, 7> kWeekdays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                       "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 12> kMonths = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

struct Parts {
    year_month_day date;
    weekday day;
    hh_mm_ss<minutes> time;
};

// Rounding down, not towards zero, keeps the time of day from 00:00 to 23:59 even for readings
// before 1970. Seconds are dropped: 13:00:59 gives 13:00.
Parts split(engine::LocalTime at) {
    const auto days = floor<std::chrono::days>(at);
    return {year_month_day{days}, weekday{days}, hh_mm_ss<minutes>{floor<minutes>(at - days)}};
}

// Pads to at least two digits and doesn't shorten longer numbers: 7 gives "07", 123 stays "123".
std::string twoDigits(long value) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%02ld", value);
    return buffer;
}

std::string names(const Parts& p, bool dayFirst) {
    const std::string weekday(kWeekdays[p.day.c_encoding()]);
    // Months count from 1 and the table from 0, so May (5) is entry 4.
    const std::string month(kMonths[static_cast<unsigned>(p.date.month()) - 1]);
    const std::string day = twoDigits(static_cast<unsigned>(p.date.day()));
    const std::string year = std::to_string(static_cast<int>(p.date.year()));
    return dayFirst ? weekday + ", " + day + " " + month + " " + year
                    : weekday + ", " + month + " " + day + ", " + year;
}

// A run of `least` to `most` digits at `pos`, moved past.
std::optional<int> digits(std::string_view text, std::size_t& pos, std::size_t least,
                          std::size_t most) {
    // The position moves only on success. With at most four digits asked for by the callers, the
    // value always fits an int.
    std::size_t end = pos;
    while (end < text.size() && end - pos < most && text[end] >= '0' && text[end] <= '9') {
        ++end;
    }
    if (end - pos < least) {
        return std::nullopt;
    }
    int value = 0;
    std::from_chars(text.data() + pos, text.data() + end, value);
    pos = end;
    return value;
}

bool expect(std::string_view text, std::size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) {
        return false;
    }
    ++pos;
    return true;
}

}  // namespace

// Each unit is what the larger one leaves over: 93784 seconds are 1 day and 7384 more, giving "1
// Day 02:03:04". Under a day the leading space stays.
std::string TourDates::CountDown(std::int64_t seconds) {
    const std::int64_t s = seconds > 0 ? seconds : 0;
    const std::int64_t days = s / 86400;
    std::string text;
    if (days > 0) {
        text = std::to_string(days) + " Day" + (days < 2 ? "" : "s");
    }
    return text + " " + twoDigits(static_cast<long>(s % 86400 / 3600)) + ":" +
           twoDigits(static_cast<long>(s % 3600 / 60)) + ":" + twoDigits(static_cast<long>(s % 60));
}

std::string TourDates::StartDate(engine::LocalTime at) {
    const Parts p = split(at);
    return names(p, false) + " \n" + twoDigits(p.time.hours().count()) + ":" +
           twoDigits(p.time.minutes().count());
}

std::string TourDates::WinnerDate(engine::LocalTime at) {
    const Parts p = split(at);
    const long hour = p.time.hours().count();
    // Hours 0 and 12 both read as 12, and the suffix tells them apart: 0:05 is "12:05 AM", 12:05
    // is "12:05 PM", 19:05 is "7:05 PM".
    const long twelve = hour % 12 == 0 ? 12 : hour % 12;
    return names(p, true) + " " + std::to_string(twelve) + ":" +
           twoDigits(p.time.minutes().count()) + (hour < 12 ? " AM" : " PM");
}

std::string TourDates::Day(engine::LocalTime at) {
    const Parts p = split(at);
    return std::to_string(static_cast<int>(p.date.year())) + "-" +
           twoDigits(static_cast<unsigned>(p.date.month())) + "-" +
           twoDigits(static_cast<unsigned>(p.date.day()));
}

// The steps must follow the order of the text, as each starts where the last one stopped.
// "2024-05-07 9:5" gives 09:05 on that day.
std::optional<engine::LocalTime> TourDates::ReadLocal(std::string_view text) {
    std::size_t pos = 0;
    const auto y = digits(text, pos, 4, 4);
    if (!y || !expect(text, pos, '-')) {
        return std::nullopt;
    }
    const auto mo = digits(text, pos, 2, 2);
    if (!mo || !expect(text, pos, '-')) {
        return std::nullopt;
    }
    const auto d = digits(text, pos, 2, 2);
    if (!d || !expect(text, pos, ' ')) {
        return std::nullopt;
    }
    const auto h = digits(text, pos, 1, 2);
    if (!h || !expect(text, pos, ':')) {
        return std::nullopt;
    }
    const auto mi = digits(text, pos, 1, 2);
    // The position must have reached the end, so "2024-05-07 9:5x" gives none.
    if (!mi || pos != text.size() || *h > 23 || *mi > 59) {
        return std::nullopt;
    }
    const year_month_day date{year{*y}, month{static_cast<unsigned>(*mo)},
                              day{static_cast<unsigned>(*d)}};
    // Only the calendar knows the length of each month: this turns away month 13, day 00 and
    // 2023-02-29.
    if (!date.ok()) {
        return std::nullopt;
    }
    return engine::LocalTime{local_days{date} + hours{*h} + minutes{*mi}};
}

std::optional<engine::LocalTime> TourDates::ToLocal(const json::DateTime& date,
                                                    const engine::IClock& clock) {
    if (date == json::DateTime()) {
        return std::nullopt;
    }
    const auto utc = date.utc();
    // The clock's readings hold about 292 years each side of 1970.
    if (utc < sys_days{year{1700} / 1 / 1} || utc > sys_days{year{2200} / 1 / 1}) {
        return std::nullopt;
    }
    // The zone's offset is local minus universal time. The two readings are taken one after the
    // other, so rounding to whole minutes removes the tiny gap between them.
    const auto offset =
        round<minutes>(clock.localNow().time_since_epoch() - clock.utcNow().time_since_epoch());
    // The range check has to come before this cast, since the finer ticks of the clock cannot hold
    // far-off dates.
    const auto at = time_point_cast<system_clock::duration>(utc) + offset;
    return engine::LocalTime{at.time_since_epoch()};
}

}  // namespace quorva::games::dice
