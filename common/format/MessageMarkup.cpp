/*
 * Puts a text, escaped, into the first "{0}" of a mark-up piece; a piece without that marker comes
 * back unchanged and the text is not used.
 */
#include "common/format/MessageMarkup.h"

#include "platform/ui/RichText.h"

namespace quorva::common {

std::string MessageMarkup::Fill(std::string_view piece, std::string_view text) {
    std::string out(piece);
    const auto at = out.find("{0}");
    if (at != std::string::npos) {
        out.replace(at, 3, ui::escapeRichText(text));
    }
    return out;
}

common::MessageItem MessageMarkup::Message(std::string_view text) {
    common::MessageItem item;
    item.Message = Fill(MESSAGE, text);
    return item;
}

}  // namespace quorva::common
