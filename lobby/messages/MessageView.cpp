/*
 * Fills, opens and hides the message box. UpdateMessage opens it if it is closed, then InitView
 * wipes the previous message, has MessageContent split the new one into its parts, and arms the
 * action button if there is a room to join. Widget references may be empty, so each is tested
 * before use.
 */
#include "lobby/messages/MessageView.h"

#include "lobby/messages/MessageContent.h"
#include "platform/log/Log.h"
#include "platform/ui/ClassRegistry.h"

namespace quorva::lobby {
namespace {

void setText(const engine::Ref<ui::Text>& text, const std::string& value) {
    if (auto* t = text.get()) {
        t->setText(value);
    }
}

}  // namespace

void MessageView::clear() {
    setText(TitleText, "");
    setText(ValueText, "");
    setText(MessageText, "");
    if (auto* coin = ObjCoin.get()) {
        coin->setActive(false);
    }
    if (auto* action = BtnAction.get()) {
        action->setInteractable(false);
    }
}

void MessageView::Init() {
    // Handlers are added, not replaced, so Init must run once per view; a second run would make
    // one press play the sound twice.
    for (const auto& button : {CloseButton, CloseBackgroundButton}) {
        if (auto* b = button.get()) {
            b->onClick.add([this] { OnClickClose(); });
        }
    }
    clear();
    if (auto* box = go.get()) {
        box->setActive(false);
    }
}

void MessageView::UpdateMessage(const common::MessageItem& data) {
    if (auto* box = go.get(); box != nullptr && !box->activeSelf()) {
        box->setActive(true);
    }
    InitView(data);
}

void MessageView::InitView(const common::MessageItem& data) {
    // Without this reset, a message that has no room would leave the previous one's button
    // enabled.
    clear();
    MessageContent shown = MessageContent::Read(data.Message);
    setText(TitleText, shown.title);
    setText(MessageText, shown.message);
    setText(ValueText, shown.value);
    if (auto* coin = ObjCoin.get()) {
        coin->setActive(shown.showCoin);
    }
    auto* action = BtnAction.get();
    if (!shown.room || action == nullptr) {
        return;
    }
    action->setInteractable(true);
    // Drops the handler of the previous room; otherwise one press would ask to join both.
    action->onClick.removeAll();
    // The handler owns its room, since `shown` is gone by the time of the press.
    action->onClick.add([this, room = std::move(*shown.room)] {
        log::info("MessageView:: OnClickJoinRoom");
        viewDispatcher().dispatch(CLICK_JOIN_ROOM_EVENT, room);
        OnClickClose();
    });
}

void MessageView::OnClickClose() {
    if (soundModel) {
        soundModel->Play(std::string(common::SoundModel::SOUND_CLICK), false, 0);
    }
    setText(MessageText, "");
    if (auto* box = go.get()) {
        box->setActive(false);
    }
}

}  // namespace quorva::lobby
