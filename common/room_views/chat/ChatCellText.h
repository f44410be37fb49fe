#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "platform/json/DateTime.h"
#include "protocol/shared/ChatItem.h"

// The texts one chat cell shows, built from a received line.
namespace quorva::common::chat_cell {

// Mid grey, for system lines without a colour.
inline constexpr std::string_view kSystemGrey = "808080";

// Received text made safe for mark-up: everything is escaped except the exact
// emoticon picture tags the input bar produces.
std::string SafeText(std::string_view text);

// The colour code when it is 6 or 8 hexadecimal digits.
std::optional<std::string> ValidColor(const protocol::ChatItem& item);

// A text line: italic, then bold, then the colour outermost (no colour tag
// without a valid colour).
std::string TextLineMarkup(const protocol::ChatItem& item);

// A system line: the colour (grey by default) innermost, then italic, then
// bold. The room's help line keeps its own mark-up.
std::string SystemLineMarkup(const protocol::ChatItem& item);

// "h:mm tt" of the instant at the given offset from UTC; empty without time.
std::string TimeText(const std::optional<json::DateTime>& at, std::chrono::minutes offset);

// The local zone's offset from UTC at that instant.
std::chrono::minutes LocalOffset(const std::optional<json::DateTime>& at);

// The name line: the time alone for the player's own lines, else the sender's
// name (escaped), ", " and the time.
std::string NameLine(const protocol::ChatItem& item, bool isMine, const std::string& time);

}  // namespace quorva::common::chat_cell
