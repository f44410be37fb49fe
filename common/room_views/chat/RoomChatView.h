#pragma once

#include <string>

#include "common/context/MediatedView.h"
#include "platform/engine/Ref.h"
#include "platform/ioc/EventKey.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "protocol/shared/ChatItem.h"

namespace quorva::common {

// The desktop chat field with its send button. A non-empty text is sent as
// typed, always as a public-type line: "!" first raises the public event,
// anything else the room event; the field is then emptied and edited again,
// so a button press and the end of editing for one line send it once.
class RoomChatView : public CloneableView<RoomChatView> {
  public:
    static constexpr ioc::Key<protocol::ChatItem> CLICK_SEND_ROOM_CHAT_EVENT{
        "CLICK_SEND_ROOM_CHAT_EVENT"};
    static constexpr ioc::Key<protocol::ChatItem> CLICK_SEND_PUBLIC_CHAT_EVENT{
        "CLICK_SEND_PUBLIC_CHAT_EVENT"};

    void init();
    void ChatSubmit(const std::string& text);

    engine::Ref<ui::Button> SendButton;
    engine::Ref<ui::InputField> InputFieldText;
};

}  // namespace quorva::common
