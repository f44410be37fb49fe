/*
 * Turns a message text into what the message box displays. Read cuts out the tagged parts, decodes
 * them once and escapes them again for the text fields, then fills the value line from a coin
 * amount or, failing a coin part, from a room's JSON. Unreadable amounts or rooms leave the value
 * empty and still show the message.
 */
#include "lobby/messages/MessageContent.h"

#include <cctype>
#include <charconv>

#include "common/format/MoneyHelper.h"
#include "lobby/messages/MessaveViewExt.h"
#include "platform/json/Json.h"
#include "platform/log/Log.h"
#include "platform/ui/RichText.h"

namespace quorva::lobby {
namespace {

bool isBlank(char c) {
    // The cast is required: isspace is undefined for negative values, which a plain char can hold
    // for non-ASCII bytes.
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// A part's text as written: the parts arrive escaped (see common::MessageMarkup::Fill).
std::string partText(const std::string& text, std::string_view left, std::string_view right) {
    return ui::unescapeRichText(MessaveViewExt::Between(text, left, right));
}

}  // namespace

std::optional<std::int64_t> MessageContent::ParseCoin(const std::string& text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && isBlank(text[begin])) {
        ++begin;
    }
    while (end > begin && isBlank(text[end - 1])) {
        --end;
    }
    // from_chars accepts a minus but no plus, so the plus is skipped by hand. " +1500 " gives
    // 1500, while "+-5" is rejected here, as it would otherwise parse as -5.
    if (begin < end && text[begin] == '+') {
        ++begin;
        if (begin < end && text[begin] == '-') {
            return std::nullopt;
        }
    }
    std::int64_t value = 0;
    const char* first = text.data() + begin;
    const char* last = text.data() + end;
    const auto [ptr, ec] = std::from_chars(first, last, value);
    // Rejects empty input, overflow such as 9223372036854775808, and trailing characters as in
    // "12a".
    if (first == last || ec != std::errc() || ptr != last) {
        return std::nullopt;
    }
    return value;
}

MessageContent MessageContent::Read(const std::string& text) {
    MessageContent shown;
    const std::string message = partText(text, "<message>", "</message>");
    if (message.empty()) {
        // The whole text is escaped without being decoded first, so "&lt;" in a plain text shows
        // as those four characters.
        shown.message = ui::escapeRichText(text);
        return shown;
    }
    shown.title = ui::escapeRichText(partText(text, "<tittle>", "</tittle>"));
    shown.message = ui::escapeRichText(message);

    const std::string coin = MessaveViewExt::Between(text, "<coin>", "</coin>");
    // A coin part that is present but unreadable still ends here, so a room part beside it is
    // ignored.
    if (!coin.empty()) {
        if (const auto amount = ParseCoin(coin)) {
            shown.value =
                "<color=yellow>" + common::MoneyHelper::ConvertMoneyWithComma(*amount) + "</color>";
            shown.showCoin = true;
        }
        return shown;
    }

    // The room's JSON may carry its key: only the id and the type are logged.
    const std::string roomJson = partText(text, "<roomitem>", "</roomitem>");
    if (roomJson.empty()) {
        return shown;
    }
    auto room = json::decode<protocol::RoomItem>(roomJson);
    if (!room) {
        log::info("jsonRoomItem:: unreadable");
        return shown;
    }
    log::info("jsonRoomItem:: " + room->RoomID.value_or("") + " type " +
              std::to_string(room->RoomType));
    // Description "Table 5" and name "Rookies" give "Table 5 - Rookies"; a missing one leaves its
    // side of the dash empty. This must come before the room is moved out below.
    shown.value =
        ui::escapeRichText(room->Description.value_or("") + " - " + room->Name.value_or(""));
    shown.room = std::move(room);
    return shown;
}

}  // namespace quorva::lobby
