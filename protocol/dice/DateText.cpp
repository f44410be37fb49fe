/*
 * Turns a date text into an instant without consulting the locale. parseDateText trims blanks and
 * sends any text with a slash to invariant, the rest to the ISO parser. invariant reads the date
 * through a Cursor and passes the same Cursor to timeOfDay for what follows, then demands that
 * nothing is left over. Each step gives up with nullopt at the first mismatch, so a text is read
 * whole or not at all.
 */
#include "protocol/dice/DateText.h"

#include <cctype>
#include <chrono>
#include <cstdint>

namespace quorva::protocol::dice {
namespace {

using Time = json::DateTime::Time;
using Ticks = json::DateTime::Ticks;

constexpr int kTicksDigits = 7;
constexpr int kHoursPerHalfDay = 12;
constexpr int kLastHour = 23;
constexpr int kLastMinute = 59;

// A left-to-right reader over the text.
struct Cursor {
    std::string_view text;
    // Stays within 0 to text.size(), which lets done() test for equality and word() subtract
    // without wrapping.
    std::size_t at = 0;

    bool done() const { return at == text.size(); }
    bool peek(char c) const { return at < text.size() && text[at] == c; }
    bool take(char c) {
        if (!peek(c)) {
            return false;
        }
        ++at;
        return true;
    }
    // Tells whether at least one blank was skipped, since callers treat "no blank" as a case of
    // its own.
    bool blanks() {
        const std::size_t start = at;
        while (peek(' ')) {
            ++at;
        }
        return at != start;
    }
    // Between min and max decimal digits.
    std::optional<int> digits(int min, int max) {
        int value = 0;
        int count = 0;
        // Stops at max even when more digits follow; the surplus digit then fails the caller's
        // next check, as in "1/2/20245".
        while (count < max && at < text.size() &&
               std::isdigit(static_cast<unsigned char>(text[at]))) {
            value = value * 10 + (text[at] - '0');
            ++at;
            ++count;
        }
        // The digits read so far stay consumed on failure, so a caller cannot try another reading
        // from the same place.
        if (count < min) {
            return std::nullopt;
        }
        return value;
    }
    // w must be in capitals, because only the text is upper-cased. The position moves only on a
    // full match, so timeOfDay can try "AM" and then "PM" at the same spot.
    bool word(std::string_view w) {
        if (text.size() - at < w.size()) {
            return false;
        }
        for (std::size_t i = 0; i < w.size(); ++i) {
            if (std::toupper(static_cast<unsigned char>(text[at + i])) != w[i]) {
                return false;
            }
        }
        at += w.size();
        return true;
    }
};

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return text;
}

// H:mm[:ss[.f...]] [AM|PM] into a time of day.
std::optional<Ticks> timeOfDay(Cursor& in) {
    const auto hour = in.digits(1, 2);
    if (!hour || !in.take(':')) {
        return std::nullopt;
    }
    const auto minute = in.digits(2, 2);
    if (!minute || *minute > kLastMinute) {
        return std::nullopt;
    }
    int second = 0;
    Ticks fraction{0};
    if (in.take(':')) {
        const auto s = in.digits(2, 2);
        if (!s || *s > kLastMinute) {
            return std::nullopt;
        }
        second = *s;
        if (in.take('.')) {
            std::int64_t ticks = 0;
            int count = 0;
            while (!in.done() && std::isdigit(static_cast<unsigned char>(in.text[in.at]))) {
                // Digits past the seventh are dropped without rounding, but still counted and
                // consumed.
                if (count < kTicksDigits) {
                    ticks = ticks * 10 + (in.text[in.at] - '0');
                }
                ++count;
                ++in.at;
            }
            if (count == 0) {
                return std::nullopt;
            }
            // Pads a short fraction to seven digits: ".25" reads as 25 with a count of 2, and five
            // more zeros make 2500000 ticks.
            for (int i = count; i < kTicksDigits; ++i) {
                ticks *= 10;
            }
            fraction = Ticks{ticks};
        }
    }
    int h = *hour;
    const bool spaced = in.blanks();
    if (in.word("AM") || in.word("PM")) {
        // word() has just moved past the two letters, so the A or P is two places back.
        const bool pm = in.text[in.at - 2] == 'P' || in.text[in.at - 2] == 'p';
        if (h < 1 || h > kHoursPerHalfDay) {
            return std::nullopt;
        }
        // The remainder turns 12 into 0 before the half day is added: 12 AM is 0, 12 PM is 12 and
        // 1 PM is 13. Without a marker the hour must be at most 23, and blanks after the time are
        // refused.
        h = h % kHoursPerHalfDay + (pm ? kHoursPerHalfDay : 0);
    } else if (spaced || h > kLastHour) {
        return std::nullopt;
    }
    return std::chrono::hours{h} + std::chrono::minutes{*minute} + std::chrono::seconds{second} +
           fraction;
}

// M/d/yyyy [time]
std::optional<Time> invariant(std::string_view text) {
    Cursor in{text};
    const auto month = in.digits(1, 2);
    if (!month || !in.take('/')) {
        return std::nullopt;
    }
    const auto day = in.digits(1, 2);
    if (!day || !in.take('/')) {
        return std::nullopt;
    }
    const auto year = in.digits(4, 4);
    if (!year) {
        return std::nullopt;
    }
    const std::chrono::year_month_day date{std::chrono::year{*year},
                                           std::chrono::month{static_cast<unsigned>(*month)},
                                           std::chrono::day{static_cast<unsigned>(*day)}};
    // digits() limits only the length, so 13/1/2024 and 2/30/2024 get this far and are turned away
    // here.
    if (!date.ok()) {
        return std::nullopt;
    }
    Ticks time{0};
    if (!in.done()) {
        if (!in.blanks()) {
            return std::nullopt;
        }
        const auto t = timeOfDay(in);
        if (!t || !in.done()) {
            return std::nullopt;
        }
        time = *t;
    }
    return Time{std::chrono::sys_days{date}} + time;
}

}  // namespace

std::optional<Time> parseDateText(std::string_view text) {
    text = trimmed(text);
    if (text.empty()) {
        return std::nullopt;
    }
    if (text.find('/') != std::string_view::npos) {
        return invariant(text);
    }
    if (const auto iso = json::DateTime::parse(text)) {
        return iso->utc();
    }
    return std::nullopt;
}

std::optional<Time> dateOf(const DateItem& item) {
    if (!item.date) {
        return std::nullopt;
    }
    return parseDateText(*item.date);
}

}  // namespace quorva::protocol::dice
