#pragma once

#include <string>
#include <string_view>

#include "common/context/DataItems.h"

namespace quorva::common {

// The pieces of the lobby message box's mark-up. Each fills its piece with
// the given text escaped, so a text from the server or another player shows
// as written and cannot open or close a piece of its own.
struct MessageMarkup {
    static constexpr std::string_view TITLE = "<tittle>{0}</tittle>";
    static constexpr std::string_view MESSAGE = "<message>{0}</message>";
    static constexpr std::string_view COIN = "<coin>{0}</coin>";
    static constexpr std::string_view ROOM_ITEM = "<roomitem>{0}</roomitem>";

    // The piece with "{0}" replaced by the escaped text.
    static std::string Fill(std::string_view piece, std::string_view text);
    // A message box showing text as its body.
    static common::MessageItem Message(std::string_view text);
};

}  // namespace quorva::common
