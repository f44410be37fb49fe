#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/IClock.h"
#include "platform/json/DateTime.h"

namespace quorva::games::dice {

// The tournament screens' dates and spans, with English names whatever the
// machine's locale.
struct TourDates {
    // "{d} Day" or "{d} Days" from one day on, then always " hh:mm:ss"; a
    // span of 0 or below reads " 00:00:00".
    static std::string CountDown(std::int64_t seconds);
    // "Tuesday, May 07, 2024 \n13:00".
    static std::string StartDate(engine::LocalTime at);
    // "Friday, 05 March 2021 7:05 PM".
    static std::string WinnerDate(engine::LocalTime at);
    // "2024-05-07".
    static std::string Day(engine::LocalTime at);
    // "yyyy-MM-dd H:m" (hours and minutes of one or two digits) as a local
    // reading; none when the text is not such a date.
    static std::optional<engine::LocalTime> ReadLocal(std::string_view text);
    // A server date in the zone of `clock`; unzoned values are universal
    // time. None for the zero date or one outside 1700 to 2200.
    static std::optional<engine::LocalTime> ToLocal(const json::DateTime& date,
                                                    const engine::IClock& clock);
};

}  // namespace quorva::games::dice
