/*
 * Drives the phone bar's buttons, its two colour marks, the sliding panel and the chat balloon.
 * Clicks leave through the view dispatcher as keys, while AddMsg puts lines in ListMsg and starts
 * ShowMsgThread, which drains the queue and then hides the balloon. The flag isShowMsg tells
 * AddMsg that a routine is already draining. Slides and balloon growth advance only through
 * onUpdate, and they need the tweener that onCreate makes.
 */
#include "common/room_views/bottom/RoomMobileBottomView.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/log/Log.h"
#include "platform/tween/NodeTweens.h"
#include "platform/ui/RichText.h"

namespace quorva::common {

void RoomMobileBottomView::onUpdate() {
    if (auto* s = scene(); s != nullptr && tweener_) {
        tweener_->update(s->clock().deltaTime());
    }
}

void RoomMobileBottomView::raise(const ioc::Key<>& key) {
    viewDispatcher().dispatch(key);
}

void RoomMobileBottomView::Init() {
    const std::pair<ui::Button*, const ioc::Key<>*> buttons[] = {
        {BtnRoomChat.get(), &ONCLICK_ROOM_CHAT},
        {BtnFriend.get(), &ONCLICK_FRIEND},
        {BtnPrivateChat.get(), &ONCLICK_PRIVATE_CHAT}};
    for (const auto& [button, key] : buttons) {
        if (button != nullptr) {
            button->setNavigation(ui::NavigationMode::None);
            // Copies the pointer out of the local array, which is gone once Init returns; the keys
            // are static, so the pointer stays good.
            button->onClick.replace([this, key = key] { raise(*key); });
        }
    }
    if (auto* balloon = ChatBallon.get()) {
        // The full size is recorded here because ShowMsgThread flattens the balloon and needs a
        // target to grow back to.
        balloonScale_ = balloon->localScale();
        balloon->setActive(false);
    }
    ListMsg.clear();
    isShowMsg = false;
}

void RoomMobileBottomView::RoomChatNoti(bool isNotice) {
    auto* button = BtnRoomChat.get();
    auto* first = button != nullptr ? button->gameObject().child(0) : nullptr;
    auto* image = first != nullptr ? first->getComponent<ui::Image>() : nullptr;
    if (image != nullptr) {
        image->setColor(isNotice ? Orange : ui::Color::white());
    }
}

// The flag runs the other way from RoomChatNoti: true means read, so white.
void RoomMobileBottomView::PrivateChatNotification(bool isRead) {
    if (auto* image = PrivateChatImgNoti.get()) {
        image->setColor(isRead ? ui::Color::white() : Orange);
    }
}

std::string RoomMobileBottomView::BalloonText(const protocol::ChatItem& line) {
    std::string out;
    if (line.SenderUserItem) {
        out = ui::escapeRichText(line.SenderUserItem->UserName.value_or("")) + ": ";
    }
    return out + ui::escapeRichText(line.Text.value_or(""));
}

void RoomMobileBottomView::AddMsg(const protocol::ChatItem& line) {
    if (ChatBallon.get() == nullptr) {
        return;
    }
    // With 20 lines waiting, the next one pushes out the front. The line on screen is not at risk,
    // as it has already left the queue.
    if (ListMsg.size() >= kMaxQueuedLines) {
        log::warning("RoomMobileBottomView:: balloon queue full, oldest line dropped");
        ListMsg.pop_front();
    }
    ListMsg.push_back(line);
    if (!isShowMsg) {
        isShowMsg = true;
        balloon_ = startRoutine(ShowMsgThread());
    }
}

engine::Routine RoomMobileBottomView::ShowMsgThread() {
    while (!ListMsg.empty()) {
        auto* balloon = ChatBallon.get();
        if (balloon == nullptr) {
            break;
        }
        isShowMsg = true;
        balloon->setActive(true);
        // Ends a growth still running on the balloon, so two tweens do not set its scale at once.
        // Only the height starts from 0; width and depth keep their recorded values.
        tweener_->kill(balloon);
        balloon->setLocalScale({balloonScale_.x, 0, balloonScale_.z});
        tween::scaleTo(*tweener_, *balloon, balloonScale_, kGrowSeconds);
        const std::string line = BalloonText(ListMsg.front());
        log::info("RoomMobileBottomView::ShowMsg " + line);
        if (auto* text = ChatText.get()) {
            text->setText(line);
        }
        // Removed before the wait, because AddMsg or Init can change the queue during those
        // seconds and the front might then be another line, or none.
        ListMsg.pop_front();
        co_await engine::waitSeconds(kLineSeconds);
    }
    if (auto* balloon = ChatBallon.get()) {
        balloon->setActive(false);
    }
    isShowMsg = false;
}

void RoomMobileBottomView::Show(bool isShow) {
    auto* panel = Panel.get();
    auto* to = isShow ? OnPos.get() : OffPos.get();
    if (panel == nullptr || to == nullptr) {
        return;
    }
    // Drops a slide in progress, so a quick reversal starts from where the panel is now.
    tweener_->kill(panel);
    tween::moveWorld(*tweener_, *panel, to->position(), kSlideSeconds);
}

}  // namespace quorva::common
