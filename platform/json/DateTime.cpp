/*
 * Parses ISO 8601 text into a clock reading, zone and offset, and formats such a value back.
 * parse() walks one position through the text with two small helpers, then stores the source
 * string beside the result. text() returns that stored string when there is one, and otherwise
 * builds the ISO form from the clock.
 */
#include "platform/json/DateTime.h"

#include <cstdio>

namespace quorva::json {
namespace {

using namespace std::chrono;

// Reads exactly `count` decimal digits at `pos`.
bool digits(std::string_view s, std::size_t& pos, int count, int& out) {
    // Needs all `count` characters to be present. `pos` moves only on success, while `out` may
    // hold a partial number after a failure.
    if (pos + count > s.size()) {
        return false;
    }
    out = 0;
    for (int i = 0; i < count; ++i) {
        const char c = s[pos + i];
        if (c < '0' || c > '9') {
            return false;
        }
        out = out * 10 + (c - '0');
    }
    pos += count;
    return true;
}

bool take(std::string_view s, std::size_t& pos, char c) {
    if (pos < s.size() && s[pos] == c) {
        ++pos;
        return true;
    }
    return false;
}

}  // namespace

// An offset passed with another zone is dropped, so utc() does not shift the clock and equality
// does not see it.
DateTime::DateTime(Time clock, Zone zone, std::chrono::minutes offset)
    : clock_(clock), zone_(zone), offset_(zone == Zone::Offset ? offset : minutes{0}) {}

std::optional<DateTime> DateTime::parse(std::string_view s) {
    std::size_t pos = 0;
    int y = 0, mo = 0, d = 0;
    if (!digits(s, pos, 4, y) || !take(s, pos, '-') || !digits(s, pos, 2, mo) ||
        !take(s, pos, '-') || !digits(s, pos, 2, d)) {
        return std::nullopt;
    }
    const year_month_day date{year{y}, month{static_cast<unsigned>(mo)},
                              day{static_cast<unsigned>(d)}};
    // Four digits can spell year 0000, which is refused here; ok() refuses days the month lacks,
    // such as 2023-02-29.
    if (y < 1 || !date.ok()) {
        return std::nullopt;
    }
    DateTime out;
    Ticks time{0};
    if (pos < s.size() && (s[pos] == 'T' || s[pos] == 't' || s[pos] == ' ')) {
        ++pos;
        int h = 0, mi = 0, sec = 0;
        if (!digits(s, pos, 2, h) || !take(s, pos, ':') || !digits(s, pos, 2, mi) || h > 23 ||
            mi > 59) {
            return std::nullopt;
        }
        if (take(s, pos, ':')) {
            if (!digits(s, pos, 2, sec) || sec > 59) {
                return std::nullopt;
            }
            // A fraction is read only after seconds, so hh:mm.5 leaves text behind and fails at
            // the end.
            if (take(s, pos, '.') || take(s, pos, ',')) {
                std::int64_t fraction = 0;
                int used = 0;
                const std::size_t start = pos;
                for (; pos < s.size() && s[pos] >= '0' && s[pos] <= '9'; ++pos) {
                    // Digits past the seventh are consumed but cut off, not rounded: .123456789
                    // gives 1234567 ticks.
                    if (used < 7) {
                        fraction = fraction * 10 + (s[pos] - '0');
                        ++used;
                    }
                }
                if (pos == start) {
                    return std::nullopt;
                }
                // Scales short fractions to ticks: .5 is read as 5 and becomes 5000000, half a
                // second.
                for (; used < 7; ++used) {
                    fraction *= 10;
                }
                time += Ticks{fraction};
            }
        }
        time += hours{h} + minutes{mi} + seconds{sec};
        if (take(s, pos, 'Z') || take(s, pos, 'z')) {
            out.zone_ = Zone::Utc;
        } else if (pos < s.size() && (s[pos] == '+' || s[pos] == '-')) {
            const bool negative = s[pos++] == '-';
            int oh = 0, om = 0;
            if (!digits(s, pos, 2, oh) || oh > 23) {
                return std::nullopt;
            }
            // Anything after the offset hours must be minutes, with or without the colon. For
            // -05:30 the offset is -(5 * 60 + 30) = -330 minutes, and utc() then lands 330 minutes
            // later than the clock.
            if (pos < s.size()) {
                take(s, pos, ':');
                if (!digits(s, pos, 2, om) || om > 59) {
                    return std::nullopt;
                }
            }
            out.zone_ = Zone::Offset;
            out.offset_ = minutes{(negative ? -1 : 1) * (oh * 60 + om)};
        }
    }
    // Leftover text makes the value malformed, including a zone straight after a bare date.
    if (pos != s.size()) {
        return std::nullopt;
    }
    out.clock_ = sys_days{date} + time;
    out.original_ = std::string(s);
    return out;
}

std::string DateTime::text() const {
    if (!original_.empty()) {
        return original_;
    }
    // floor rounds towards the past, so the rest of the day is not negative before 1970: one tick
    // before the epoch is 1969-12-31 with 23:59:59.9999999 left.
    const auto day = floor<days>(clock_);
    const year_month_day date{day};
    const auto rest = clock_ - day;
    const auto h = duration_cast<hours>(rest);
    const auto mi = duration_cast<minutes>(rest - h);
    const auto sec = duration_cast<seconds>(rest - h - mi);
    const auto fraction = (rest - h - mi - sec).count();
    char buf[64];
    int n = std::snprintf(buf, sizeof buf, "%04d-%02u-%02uT%02d:%02d:%02d", int(date.year()),
                          unsigned(date.month()), unsigned(date.day()), int(h.count()),
                          int(mi.count()), int(sec.count()));
    std::string out(buf, static_cast<std::size_t>(n));
    if (fraction != 0) {
        n = std::snprintf(buf, sizeof buf, ".%07lld", static_cast<long long>(fraction));
        std::string f(buf, static_cast<std::size_t>(n));
        // The fraction is not zero, so the loop stops at a digit before reaching the dot: .5000000
        // becomes .5.
        while (f.back() == '0') {
            f.pop_back();
        }
        out += f;
    }
    if (zone_ == Zone::Utc) {
        out += 'Z';
    } else if (zone_ == Zone::Offset) {
        const auto total = offset_.count();
        // The sign is taken out first, because dividing -330 directly would put a minus on both
        // the hours and the minutes.
        const auto magnitude = total < 0 ? -total : total;
        n = std::snprintf(buf, sizeof buf, "%c%02d:%02d", total < 0 ? '-' : '+',
                          int(magnitude / 60), int(magnitude % 60));
        out.append(buf, static_cast<std::size_t>(n));
    }
    return out;
}

}  // namespace quorva::json
