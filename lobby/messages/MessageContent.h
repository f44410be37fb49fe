#pragma once

#include <optional>
#include <string>

#include "protocol/shared/UserItem.h"

namespace quorva::lobby {

// What the message box shows for a message text. The texts are mark-up for the box's text
// fields; every part that came from the message is escaped, so server and player texts show
// literally.
struct MessageContent {
    std::string title;
    std::string message;
    std::string value;  // the coloured amount, or the room's description and name
    bool showCoin = false;
    std::optional<protocol::RoomItem> room;  // set when the box links to a room

    // Plain text, or mark-up with title, message, coin and room parts in any order, each part's
    // text escaped (its &lt; &gt; &amp; are decoded once). Without a message part the whole text
    // is the message; a coin part wins over a room part.
    static MessageContent Read(const std::string& text);
    // A whole number in the 64-bit signed range, blanks around and a sign allowed.
    static std::optional<std::int64_t> ParseCoin(const std::string& text);
};

}  // namespace quorva::lobby
