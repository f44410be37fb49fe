/*
 * Takes a typed line from the button or from the end of editing into ChatSubmit. Whichever comes
 * first empties the field, and the other then stops at the empty check.
 */
#include "common/room_views/chat/RoomChatView.h"

namespace quorva::common {

void RoomChatView::init() {
    if (auto* button = SendButton.get()) {
        button->onClick.replace([this] {
            if (auto* field = InputFieldText.get()) {
                ChatSubmit(field->text());
            }
        });
    }
    if (auto* field = InputFieldText.get()) {
        field->onEndEdit().add([this](const std::string& text) { ChatSubmit(text); });
    }
}

void RoomChatView::ChatSubmit(const std::string& typed) {
    const std::string text = typed;  // typed may be the field's own text, emptied below
    if (text.empty()) {
        return;
    }
    protocol::ChatItem item;
    item.Text = text;
    item.Type = protocol::ChatTypeCode::Public;
    auto* field = InputFieldText.get();
    if (field != nullptr) {
        field->setText("");
    }
    // front() needs the empty check above. "!hi" raises the public event with the "!" still in its
    // text.
    viewDispatcher().dispatch(
        text.front() == '!' ? CLICK_SEND_PUBLIC_CHAT_EVENT : CLICK_SEND_ROOM_CHAT_EVENT, item);
    if (field != nullptr) {
        field->activate();
    }
}

}  // namespace quorva::common
