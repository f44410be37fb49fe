#include "games/slots/views/MobileSlotGift/MobileSlotGiftView.h"

#include <string>

#include "platform/engine/Scene.h"

namespace quorva::games::slots {
namespace {

std::string text(const json::Text& t) {
    return t.value_or(std::string());
}

common::GiftFlights::End badgeEnd(common::SubPlayerVO& badge, const json::Text& avatar,
                                  const json::Text& name) {
    return {engine::Ref<common::SubPlayerVO>(badge), nullptr, text(avatar), text(name)};
}

}  // namespace

void MobileSlotGiftView::Init() {
    const std::shared_ptr<protocol::UserItem>& me = myUserItem;
    common::GiftFlights::Parts parts{ListPlayerOutTable_Left, ListPlayerOutTable_Right,
                                     QuickGiftPool, QuickGiftUse, QuickGiftItem};
    common::GiftFlights::Models models{spineModel, soundModel, settingModel, shopModel};
    flights_.Init(
        *this, std::move(parts), std::move(models),
        me && me->UserKey ? *me->UserKey : std::string(),
        [this](const protocol::PlayGiftItem& data) { return route(data); }, "MobileSlotGiftView");
    ready_ = true;
    if (isActiveAndEnabled()) {
        flights_.StartPump();
    }
}

void MobileSlotGiftView::onEnable() {
    if (ready_) {
        flights_.StartPump();
    }
}

void MobileSlotGiftView::onDisable() {
    flights_.StopPump();
}

void MobileSlotGiftView::onUpdate() {
    if (auto* s = scene()) {
        flights_.Update(s->clock().deltaTime());
    }
}

void MobileSlotGiftView::AddGift(const protocol::PlayGiftItem& data) {
    flights_.AddGift(data);
}

void MobileSlotGiftView::CheckGiftAction() {
    flights_.CheckGiftAction();
}

bool MobileSlotGiftView::SendGift(const protocol::PlayGiftItem& data, bool isPriority) {
    return flights_.SendGift(data, isPriority);
}

// Every gift takes the same road, left to right; without a free pair it
// stays first in its queue.
bool MobileSlotGiftView::route(const protocol::PlayGiftItem& data) {
    common::SubPlayerVO* from = flights_.FreeLeft();
    common::SubPlayerVO* to = flights_.FreeRight();
    if (from == nullptr || to == nullptr) {
        return false;
    }
    PlayOutsideGift(*from, *to, data);
    return true;
}

void MobileSlotGiftView::PlayOutsideGift(common::SubPlayerVO& from, common::SubPlayerVO& to,
                                         const protocol::PlayGiftItem& giftData) {
    flights_.Play(badgeEnd(from, giftData.SenderAvatar, giftData.SenderName),
                  badgeEnd(to, giftData.RecipientAvatar, giftData.RecipientName), giftData);
}

}  // namespace quorva::games::slots
