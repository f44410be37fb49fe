#include "games/tienlen/views/panels/MobileTienLenGiftView.h"

#include "common/images/UrlHelper.h"
#include "platform/engine/Scene.h"
#include "platform/log/Log.h"
#include "protocol/tienlen/TienLenCodes.h"

namespace quorva::games::tienlen {
namespace {

using Flights = common::GiftFlights;

std::string text(const json::Text& t) {
    return t.value_or(std::string());
}

Flights::End badgeEnd(common::SubPlayerVO& badge, const json::Text& avatar,
                      const json::Text& name) {
    return {engine::Ref<common::SubPlayerVO>(badge), nullptr, text(avatar), text(name), "a badge"};
}

}  // namespace

void MobileTienLenGiftView::Init() {
    Flights::Parts parts{ListPlayerOutTable_Left, ListPlayerOutTable_Right, QuickGiftPool,
                         QuickGiftUse, QuickGiftItem};
    Flights::Models models{spineModel, soundModel, settingModel, shopModel};
    flights_.Init(
        *this, std::move(parts), std::move(models), static_cast<const std::string&>(myUserKey),
        [this](const protocol::PlayGiftItem& data) { return route(data); },
        "MobileTienLenGiftView");
    flights_.SetMaxWaiting(kMaxNormal);
    ready_ = true;
    if (isActiveAndEnabled()) {
        flights_.StartPump();
    }
}

void MobileTienLenGiftView::onEnable() {
    if (ready_) {
        flights_.StartPump();
    }
}

void MobileTienLenGiftView::onDisable() {
    flights_.StopPump();
}

void MobileTienLenGiftView::onUpdate() {
    if (auto* s = scene()) {
        flights_.Update(s->clock().deltaTime());
    }
}

int MobileTienLenGiftView::seatOf(const std::string& key) const {
    if (key.empty()) {
        return -1;
    }
    for (std::size_t i = 0; i < ListPlayers.size(); ++i) {
        if (const auto* seat = ListPlayers[i].get(); seat != nullptr && seat->PlayerKey() == key) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// A seat's end is its gift overlay.
Flights::End MobileTienLenGiftView::seatEnd(int seat) const {
    engine::Ref<engine::GameObject> anchor;
    if (seat >= 0 && static_cast<std::size_t>(seat) < ListGiftVO.size()) {
        if (auto* vo = ListGiftVO[static_cast<std::size_t>(seat)].get()) {
            anchor = &vo->gameObject();
        }
    }
    return {nullptr, anchor, {}, {}, "seat " + std::to_string(seat)};
}

void MobileTienLenGiftView::AddGift(const protocol::PlayGiftItem& data) {
    const std::string sender = text(data.SenderId);
    const std::string recipient = text(data.RecipientId);
    if (text(data.GiftId).empty() || sender.empty() || recipient.empty()) {
        log::warning(
            "MobileTienLenGiftView: a room gift without its gift, sender or recipient "
            "id; ignored");
        return;
    }
    switch (flights_.Classify(data)) {
        case Flights::Kind::Unknown:
            return;
        case Flights::Kind::Big:
            ShowStayGift(data);
            return;
        case Flights::Kind::Small:
            break;
    }
    const int from = seatOf(sender);
    const int to = seatOf(recipient);
    if (from >= 0 && to >= 0) {
        PlayTableGift(from, to, data);
        return;
    }
    flights_.Queue(data);
}

void MobileTienLenGiftView::CheckGiftAction() {
    flights_.CheckGiftAction();
}

bool MobileTienLenGiftView::SendGift(const protocol::PlayGiftItem& data, bool isPriority) {
    return flights_.SendGift(data, isPriority);
}

// A badge must be free for each end without a seat; else the gift waits
// first in its queue.
bool MobileTienLenGiftView::route(const protocol::PlayGiftItem& data) {
    const int from = seatOf(text(data.SenderId));
    const int to = seatOf(text(data.RecipientId));
    common::SubPlayerVO* left = from < 0 ? flights_.FreeLeft() : nullptr;
    common::SubPlayerVO* right = to < 0 ? flights_.FreeRight() : nullptr;
    if ((from < 0 && left == nullptr) || (to < 0 && right == nullptr)) {
        return false;
    }
    if (from >= 0 && to >= 0) {
        PlayTableGift(from, to, data);
    } else if (from >= 0) {
        PlayTableToOutsideGift(from, *right, data);
    } else if (to >= 0) {
        PlayOutsideToTableGift(*left, to, data);
    } else {
        PlayGiftOutside(*left, *right, data);
    }
    return true;
}

void MobileTienLenGiftView::ShowStayGift(const protocol::PlayGiftItem& giftData) {
    const int seat = seatOf(text(giftData.RecipientId));
    if (seat < 0 || static_cast<std::size_t>(seat) >= ListGiftVO.size()) {
        return;
    }
    if (auto* vo = ListGiftVO[static_cast<std::size_t>(seat)].get()) {
        const common::ImageConfigItem& images = ImageConfigItem;
        vo->ShowStayGift(
            common::UrlHelper::GetGiftUrl(text(images.BaseUrl), text(giftData.GiftId)));
    }
}

// A seated recipient shows the picture from the start of the flight.
void MobileTienLenGiftView::PlayTableGift(int fromIndex, int toIndex,
                                          const protocol::PlayGiftItem& giftData) {
    ShowStayGift(giftData);
    flights_.Play(seatEnd(fromIndex), seatEnd(toIndex), giftData);
}

void MobileTienLenGiftView::PlayTableToOutsideGift(int fromIndex, common::SubPlayerVO& to,
                                                   const protocol::PlayGiftItem& giftData) {
    flights_.Play(seatEnd(fromIndex),
                  badgeEnd(to, giftData.RecipientAvatar, giftData.RecipientName), giftData);
}

void MobileTienLenGiftView::PlayOutsideToTableGift(common::SubPlayerVO& from, int toIndex,
                                                   const protocol::PlayGiftItem& giftData) {
    ShowStayGift(giftData);
    flights_.Play(badgeEnd(from, giftData.SenderAvatar, giftData.SenderName), seatEnd(toIndex),
                  giftData);
}

void MobileTienLenGiftView::PlayGiftOutside(common::SubPlayerVO& from, common::SubPlayerVO& to,
                                            const protocol::PlayGiftItem& giftData) {
    flights_.Play(badgeEnd(from, giftData.SenderAvatar, giftData.SenderName),
                  badgeEnd(to, giftData.RecipientAvatar, giftData.RecipientName), giftData);
}

void MobileTienLenGiftView::GameStateChange(std::int32_t state) {
    if (state != static_cast<std::int32_t>(protocol::tienlen::StateCode::Play)) {
        return;
    }
    for (const auto& vo : ListGiftVO) {
        if (auto* o = vo.get()) {
            o->ClearAllGift();
        }
    }
}

anim::SkeletonGraphic* MobileTienLenGiftView::GetQuickGiftItem() {
    return flights_.GetQuickGiftItem();
}

void MobileTienLenGiftView::PoolQuickGiftItem(anim::SkeletonGraphic& item) {
    flights_.PoolQuickGiftItem(item);
}

void MobileTienLenGiftView::HandlerSpineEvent(anim::TrackEntry& trackEntry, const anim::Event& e) {
    (void)trackEntry;
    flights_.HandlerSpineEvent(e);
}

}  // namespace quorva::games::tienlen
