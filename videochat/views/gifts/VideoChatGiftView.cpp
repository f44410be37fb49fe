#include "videochat/views/gifts/VideoChatGiftView.h"

#include <string>

#include "platform/engine/Scene.h"
#include "videochat/views/ShownName.h"

namespace quorva::videochat {
namespace {

common::GiftFlights::End cardEnd(common::SubPlayerVO& card, const json::Text& avatar,
                                 const json::Text& name) {
    return {engine::Ref<common::SubPlayerVO>(card), nullptr, avatar.value_or(std::string()),
            ShownName::Cut(name.value_or(std::string()))};
}

}  // namespace

void VideoChatGiftView::Init() {
    const std::shared_ptr<protocol::UserItem>& me = myUserItem;
    common::GiftFlights::Parts parts{ListPlayerOutTable_Left, ListPlayerOutTable_Right,
                                     QuickGiftPool, QuickGiftUse, QuickGiftItem};
    common::GiftFlights::Models models{spineModel, soundModel, settingModel, shopModel};
    flights_.Init(
        *this, std::move(parts), std::move(models),
        me && me->UserKey ? *me->UserKey : std::string(),
        [this](const protocol::PlayGiftItem& data) { return route(data); }, "VideoChatGiftView");
    ready_ = true;
    if (isActiveAndEnabled()) {
        flights_.StartPump();
    }
}

void VideoChatGiftView::onEnable() {
    if (ready_) {
        flights_.StartPump();
    }
}

void VideoChatGiftView::onDisable() {
    flights_.StopPump();
}

void VideoChatGiftView::onUpdate() {
    if (auto* s = scene()) {
        flights_.Update(s->clock().deltaTime());
    }
}

void VideoChatGiftView::AddGift(const protocol::PlayGiftItem& data) {
    flights_.AddGift(data);
}

void VideoChatGiftView::CheckGiftAction() {
    flights_.CheckGiftAction();
}

bool VideoChatGiftView::SendGift(const protocol::PlayGiftItem& data, bool isPriority) {
    return flights_.SendGift(data, isPriority);
}

// Sender left, recipient right; without a free pair the gift stays first.
bool VideoChatGiftView::route(const protocol::PlayGiftItem& data) {
    common::SubPlayerVO* from = flights_.FreeLeft();
    common::SubPlayerVO* to = flights_.FreeRight();
    if (from == nullptr || to == nullptr) {
        return false;
    }
    PlayOutsideGift(*from, *to, data);
    return true;
}

void VideoChatGiftView::PlayOutsideGift(common::SubPlayerVO& from, common::SubPlayerVO& to,
                                        const protocol::PlayGiftItem& giftData) {
    flights_.Play(cardEnd(from, giftData.SenderAvatar, giftData.SenderName),
                  cardEnd(to, giftData.RecipientAvatar, giftData.RecipientName), giftData);
}

}  // namespace quorva::videochat
