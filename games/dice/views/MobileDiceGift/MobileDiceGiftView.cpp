#include "games/dice/views/MobileDiceGift/MobileDiceGiftView.h"

#include <string>

#include "platform/engine/Scene.h"

namespace quorva::games::dice {
namespace {

std::string text(const json::Text& t) {
    return t.value_or(std::string());
}

common::GiftFlights::End badgeEnd(common::SubPlayerVO& badge, const json::Text& avatar,
                                  const json::Text& name) {
    return {engine::Ref<common::SubPlayerVO>(badge), nullptr, text(avatar), text(name)};
}

}  // namespace

void MobileDiceGiftView::Init() {
    const std::shared_ptr<protocol::UserItem>& me = myUserItem;
    common::GiftFlights::Parts parts{ListPlayerOutTable_Left, ListPlayerOutTable_Right,
                                     QuickGiftPool, QuickGiftUse, QuickGiftItem};
    common::GiftFlights::Models models{spineModel, soundModel, settingModel, shopModel};
    flights_.Init(
        *this, std::move(parts), std::move(models),
        me && me->UserKey ? *me->UserKey : std::string(),
        [this](const protocol::PlayGiftItem& data) { return route(data); }, "MobileDiceGiftView");
    ready_ = true;
    if (isActiveAndEnabled()) {
        flights_.StartPump();
    }
}

void MobileDiceGiftView::onEnable() {
    if (ready_) {
        flights_.StartPump();
    }
}

void MobileDiceGiftView::onDisable() {
    flights_.StopPump();
}

void MobileDiceGiftView::onUpdate() {
    if (auto* s = scene()) {
        flights_.Update(s->clock().deltaTime());
    }
}

void MobileDiceGiftView::AddGift(const protocol::PlayGiftItem& data) {
    flights_.AddGift(data);
}

void MobileDiceGiftView::CheckGiftAction() {
    flights_.CheckGiftAction();
}

bool MobileDiceGiftView::SendGift(const protocol::PlayGiftItem& data, bool isPriority) {
    return flights_.SendGift(data, isPriority);
}

common::GiftFlights::End MobileDiceGiftView::dealerEnd() const {
    return {nullptr, DealerAvatar, {}, {}};
}

// The player dealer's end is the avatar on the table; a side without a free
// badge leaves the gift first in its queue.
bool MobileDiceGiftView::route(const protocol::PlayGiftItem& data) {
    const std::shared_ptr<IDiceDealerModel>& dealers = dealerModel;
    const auto& dealer = dealers ? dealers->PlayerDealerItem() : nullptr;
    const std::string dealerKey = dealer ? text(dealer->Userkey) : std::string();
    if (!dealerKey.empty() && dealerKey == text(data.SenderId)) {
        common::SubPlayerVO* to = flights_.FreeRight();
        if (to == nullptr) {
            return false;
        }
        PlayDealerToOutside(*to, data);
        return true;
    }
    if (!dealerKey.empty() && dealerKey == text(data.RecipientId)) {
        common::SubPlayerVO* from = flights_.FreeLeft();
        if (from == nullptr) {
            return false;
        }
        PlayOutsideToDealer(*from, data);
        return true;
    }
    common::SubPlayerVO* from = flights_.FreeLeft();
    common::SubPlayerVO* to = flights_.FreeRight();
    if (from == nullptr || to == nullptr) {
        return false;
    }
    PlayOutsideGift(*from, *to, data);
    return true;
}

void MobileDiceGiftView::PlayDealerToOutside(common::SubPlayerVO& to,
                                             const protocol::PlayGiftItem& giftData) {
    flights_.Play(dealerEnd(), badgeEnd(to, giftData.RecipientAvatar, giftData.RecipientName),
                  giftData);
}

void MobileDiceGiftView::PlayOutsideToDealer(common::SubPlayerVO& from,
                                             const protocol::PlayGiftItem& giftData) {
    flights_.Play(badgeEnd(from, giftData.SenderAvatar, giftData.SenderName), dealerEnd(),
                  giftData);
}

void MobileDiceGiftView::PlayOutsideGift(common::SubPlayerVO& from, common::SubPlayerVO& to,
                                         const protocol::PlayGiftItem& giftData) {
    flights_.Play(badgeEnd(from, giftData.SenderAvatar, giftData.SenderName),
                  badgeEnd(to, giftData.RecipientAvatar, giftData.RecipientName), giftData);
}

}  // namespace quorva::games::dice
