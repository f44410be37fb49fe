#include "games/texas/views/extras/MobileTexasGiftView.h"

#include "common/images/UrlHelper.h"
#include "platform/engine/Scene.h"
#include "platform/log/Log.h"

namespace quorva::games::texas {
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

void MobileTexasGiftView::Init() {
    Flights::Parts parts{ListPlayerOutTable_Left, ListPlayerOutTable_Right, QuickGiftPool,
                         QuickGiftUse, QuickGiftItem};
    Flights::Models models{spineModel, soundModel, settingModel, shopModel};
    flights_.Init(
        *this, std::move(parts), std::move(models), static_cast<const std::string&>(myUserKey),
        [this](const protocol::PlayGiftItem& data) { return route(data); }, "MobileTexasGiftView");
    flights_.SetMaxWaiting(kMaxNormal);
    ready_ = true;
    if (isActiveAndEnabled()) {
        flights_.StartPump();
    }
}

void MobileTexasGiftView::onEnable() {
    if (ready_) {
        flights_.StartPump();
    }
}

void MobileTexasGiftView::onDisable() {
    flights_.StopPump();
}

void MobileTexasGiftView::onUpdate() {
    if (auto* s = scene()) {
        flights_.Update(s->clock().deltaTime());
    }
}

int MobileTexasGiftView::seatOf(const json::Text& key) const {
    if (text(key).empty() || !managerPlayerModel.get()) {
        return -1;
    }
    const auto seat = managerPlayerModel->GetPlayer(*key);
    return seat ? seat->PosOnClient() : -1;
}

// A seat's end is its gift overlay.
Flights::End MobileTexasGiftView::seatEnd(int seat) const {
    engine::Ref<engine::GameObject> anchor;
    if (seat >= 0 && static_cast<std::size_t>(seat) < ListPositionOnTable.size()) {
        if (auto* vo = ListPositionOnTable[static_cast<std::size_t>(seat)].get()) {
            anchor = &vo->gameObject();
        }
    }
    return {nullptr, anchor, {}, {}, "seat " + std::to_string(seat)};
}

void MobileTexasGiftView::AddGift(const protocol::PlayGiftItem& data) {
    if (text(data.GiftId).empty() || text(data.SenderId).empty() ||
        text(data.RecipientId).empty()) {
        log::warning(
            "MobileTexasGiftView: a room gift without its gift, sender or recipient id; ignored");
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
    const int from = seatOf(data.SenderId);
    const int to = seatOf(data.RecipientId);
    if (from >= 0 && to >= 0) {
        PlayTableGift(from, to, data);
        return;
    }
    flights_.Queue(data);
}

void MobileTexasGiftView::CheckGiftAction() {
    flights_.CheckGiftAction();
}

bool MobileTexasGiftView::SendGift(const protocol::PlayGiftItem& data, bool isPriority) {
    return flights_.SendGift(data, isPriority);
}

// A badge must be free for each end without a seat; else the gift waits
// first in its queue.
bool MobileTexasGiftView::route(const protocol::PlayGiftItem& data) {
    const int from = seatOf(data.SenderId);
    const int to = seatOf(data.RecipientId);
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

void MobileTexasGiftView::ShowStayGift(const protocol::PlayGiftItem& giftData) {
    const int seat = seatOf(giftData.RecipientId);
    if (seat < 0 || static_cast<std::size_t>(seat) >= ListPositionOnTable.size()) {
        return;
    }
    if (auto* vo = ListPositionOnTable[static_cast<std::size_t>(seat)].get()) {
        const common::ImageConfigItem& images = ImageConfig;
        vo->ShowStayGift(
            common::UrlHelper::GetGiftUrl(text(images.BaseUrl), text(giftData.GiftId)));
    }
}

// A seated recipient shows the picture from the start of the flight.
void MobileTexasGiftView::PlayTableGift(int fromIndex, int toIndex,
                                        const protocol::PlayGiftItem& giftData) {
    ShowStayGift(giftData);
    flights_.Play(seatEnd(fromIndex), seatEnd(toIndex), giftData);
}

void MobileTexasGiftView::PlayTableToOutsideGift(int fromIndex, common::SubPlayerVO& to,
                                                 const protocol::PlayGiftItem& giftData) {
    flights_.Play(seatEnd(fromIndex),
                  badgeEnd(to, giftData.RecipientAvatar, giftData.RecipientName), giftData);
}

void MobileTexasGiftView::PlayOutsideToTableGift(common::SubPlayerVO& from, int toIndex,
                                                 const protocol::PlayGiftItem& giftData) {
    ShowStayGift(giftData);
    flights_.Play(badgeEnd(from, giftData.SenderAvatar, giftData.SenderName), seatEnd(toIndex),
                  giftData);
}

void MobileTexasGiftView::PlayGiftOutside(common::SubPlayerVO& from, common::SubPlayerVO& to,
                                          const protocol::PlayGiftItem& giftData) {
    flights_.Play(badgeEnd(from, giftData.SenderAvatar, giftData.SenderName),
                  badgeEnd(to, giftData.RecipientAvatar, giftData.RecipientName), giftData);
}

anim::SkeletonGraphic* MobileTexasGiftView::GetQuickGiftItem() {
    return flights_.GetQuickGiftItem();
}

void MobileTexasGiftView::PoolQuickGiftItem(anim::SkeletonGraphic& item) {
    flights_.PoolQuickGiftItem(item);
}

void MobileTexasGiftView::HandlerSpineEvent(anim::TrackEntry& trackEntry, const anim::Event& e) {
    (void)trackEntry;
    flights_.HandlerSpineEvent(e);
}

}  // namespace quorva::games::texas
