#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <ratio>
#include <string>
#include <string_view>

namespace quorva::json {

// An ISO 8601 date-time as the servers send it. A parsed value keeps its
// original text, which is what gets written back, so a carried field
// survives a read and a write byte for byte.
class DateTime {
  public:
    // 100 ns steps: the finest fraction the servers write (7 digits).
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    using Time = std::chrono::sys_time<Ticks>;
    enum class Zone : std::uint8_t { Unspecified, Utc, Offset };

    // 0001-01-01T00:00:00 with no zone.
    DateTime() = default;
    // A value built in code; written in ISO form.
    explicit DateTime(Time clock, Zone zone = Zone::Utc,
                      std::chrono::minutes offset = std::chrono::minutes{0});

    // Accepts YYYY-MM-DD, optionally followed by 'T' or ' ' and hh:mm[:ss[.f...]],
    // then optionally 'Z' or +hh[:mm] / -hh[:mm] / +hhmm. None when malformed.
    static std::optional<DateTime> parse(std::string_view text);

    // The clock reading as written, in its own zone.
    Time clock() const { return clock_; }
    // The instant: the clock reading less its offset; unzoned values as written.
    Time utc() const { return clock_ - offset_; }
    Zone zone() const { return zone_; }
    std::chrono::minutes offset() const { return offset_; }

    // The original text when parsed, otherwise the ISO form
    // "YYYY-MM-DDThh:mm:ss[.fffffff][Z|+hh:mm]".
    std::string text() const;

    // Same clock reading and zone; the original text does not take part.
    friend bool operator==(const DateTime& a, const DateTime& b) {
        return a.clock_ == b.clock_ && a.zone_ == b.zone_ && a.offset_ == b.offset_;
    }

  private:
    Time clock_{std::chrono::sys_days{std::chrono::year{1} / 1 / 1}};
    Zone zone_ = Zone::Unspecified;
    std::chrono::minutes offset_{0};
    std::string original_;
};

}  // namespace quorva::json
