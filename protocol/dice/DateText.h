#pragma once

#include <optional>
#include <string_view>

#include "platform/json/DateTime.h"
#include "protocol/dice/DiceStatusItem.h"

namespace quorva::protocol::dice {

// The instant a date text names, read the same whatever the machine's
// locale: ISO 8601 (a zone when given, UTC when none), or the invariant
// month/day/year form "M/d/yyyy" optionally followed by a time "H:mm[:ss[.f]]",
// 24-hour, or 12-hour with "AM"/"PM". Surrounding blanks are allowed. None
// for any other text or an impossible date or time.
std::optional<json::DateTime::Time> parseDateText(std::string_view text);

// The instant of a DateItem; none when its text is none or unreadable.
std::optional<json::DateTime::Time> dateOf(const DateItem& item);

}  // namespace quorva::protocol::dice
