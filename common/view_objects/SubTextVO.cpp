/*
 * Shortens a UTF-8 string by code points and puts it on a text component. Cut works on the raw
 * message and SetData escapes the result afterwards, so what escaping adds is neither counted nor
 * split. The component is resolved through text() on each use, so SetData does not rely on
 * onCreate having found it.
 */
#include "common/view_objects/SubTextVO.h"

#include <cstddef>

#include "platform/ui/RichText.h"

namespace quorva::common {
namespace {

constexpr const char* kEllipsis = "...";

bool continuation(char c) {
    // UTF-8 continuation bytes have the form 10xxxxxx; the cast avoids a negative char.
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}  // namespace

ui::Text* SubTextVO::text() {
    if (!TxtMessage) {
        TxtMessage = getComponent<ui::Text>();
    }
    return TxtMessage.get();
}

void SubTextVO::onCreate() {
    if (auto* t = text()) {
        t->setText(kEllipsis);
    }
}

std::string SubTextVO::Cut(const std::string& msg, int limitCount) {
    if (limitCount < 0) {
        return msg;
    }
    std::size_t at = 0;
    for (int count = 0; at < msg.size(); ++count) {
        // With limit 3, "abcd" gets here with count 3 and one byte left and gives "abc...", while
        // "abc" ends the loop first and stays whole. Limit 0 turns any non-empty text into "...".
        if (count == limitCount) {
            return msg.substr(0, at) + kEllipsis;
        }
        ++at;
        while (at < msg.size() && continuation(msg[at])) {
            ++at;
        }
    }
    return msg;
}

void SubTextVO::SetData(const std::string& msg, int limitCount) {
    if (auto* t = text()) {
        t->setText(ui::escapeRichText(Cut(msg, limitCount)));
    }
}

}  // namespace quorva::common
