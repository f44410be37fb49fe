#include "games/tienlen/views/panels/MobileTienLenGiftView.h"

#include "common/images/UrlHelper.h"
#include "games/tienlen/views/panels/TienLenGiftFigures.h"
#include "platform/log/Log.h"
#include "protocol/tienlen/TienLenCodes.h"

namespace quorva::games::tienlen {
namespace {

using Figures = TienLenGiftFigures;

std::string text(const json::Text& t) {
    return t.value_or(std::string());
}

void showBadge(common::SubPlayerVO* badge, bool on) {
    if (badge != nullptr) {
        badge->gameObject().setActive(on);
    }
}

}  // namespace

void MobileTienLenGiftView::onCreate() {
    tweens_ = std::make_shared<tween::Tweener>();
}

void MobileTienLenGiftView::onUpdate() {
    if (auto* s = scene(); s != nullptr && tweens_) {
        tweens_->update(s->clock().deltaTime());
    }
}

void MobileTienLenGiftView::onEnable() {
    check_.stop();
    check_ = startRoutine(checkEvery());
}

void MobileTienLenGiftView::onDisable() {
    check_.stop();
}

engine::Routine MobileTienLenGiftView::checkEvery() {
    for (;;) {
        CheckGiftAction();
        co_await engine::waitSeconds(kCheckSeconds);
    }
}

void MobileTienLenGiftView::Init() {
    _prioritizeList.clear();
    _normalList.clear();
    for (const auto* list : {&ListPlayerOutTable_Left, &ListPlayerOutTable_Right}) {
        for (const auto& badge : *list) {
            showBadge(badge.get(), false);
        }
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

engine::Vector3 MobileTienLenGiftView::positionOf(const End& end) const {
    if (end.badge) {
        return end.badge->gameObject().position();
    }
    if (end.seat >= 0 && static_cast<std::size_t>(end.seat) < ListGiftVO.size()) {
        if (const auto* vo = ListGiftVO[static_cast<std::size_t>(end.seat)].get()) {
            return vo->gameObject().position();
        }
    }
    return gameObject().position();
}

common::SubPlayerVO* MobileTienLenGiftView::freeBadge(
    const std::vector<engine::Ref<common::SubPlayerVO>>& list) {
    for (const auto& badge : list) {
        if (auto* b = badge.get(); b != nullptr && !b->gameObject().activeInHierarchy()) {
            return b;
        }
    }
    return nullptr;
}

void MobileTienLenGiftView::AddGift(const protocol::PlayGiftItem& data) {
    const std::string giftId = text(data.GiftId);
    const std::string sender = text(data.SenderId);
    const std::string recipient = text(data.RecipientId);
    if (giftId.empty() || sender.empty() || recipient.empty()) {
        log::warning(
            "MobileTienLenGiftView: a room gift without its gift, sender or recipient "
            "id; ignored");
        return;
    }
    const auto product = shopModel ? shopModel->GetProductItemByKey(text(data.ProductKey))
                                   : std::optional<protocol::ProductItem>();
    if (!product) {
        log::info("MobileTienLenGiftView: no product " + text(data.ProductKey) + "; ignored");
        return;
    }
    if (text(product->Description).find(kShowBig) != std::string::npos) {
        if (seatOf(recipient) >= 0) {
            ShowStayGift(data);
        }
        return;
    }
    const int from = seatOf(sender);
    const int to = seatOf(recipient);
    if (from >= 0 && to >= 0) {
        PlayTableGift(from, to, data);
        return;
    }
    if (sender == static_cast<const std::string&>(myUserKey)) {
        _prioritizeList.push_back(data);
    } else if (_normalList.size() < kMaxNormal) {
        _normalList.push_back(data);
    } else {
        log::info("MobileTienLenGiftView: ten gifts wait; gift " + giftId + " dropped");
    }
}

void MobileTienLenGiftView::CheckGiftAction() {
    if (!_prioritizeList.empty()) {
        SendGift(_prioritizeList.front(), true);
    } else if (!_normalList.empty()) {
        SendGift(_normalList.front(), false);
    }
}

void MobileTienLenGiftView::SendGift(const protocol::PlayGiftItem& data, bool isPriority) {
    const protocol::PlayGiftItem gift = data;  // the queue's entry goes below
    const int from = seatOf(text(gift.SenderId));
    const int to = seatOf(text(gift.RecipientId));
    common::SubPlayerVO* left = from < 0 ? freeBadge(ListPlayerOutTable_Left) : nullptr;
    common::SubPlayerVO* right = to < 0 ? freeBadge(ListPlayerOutTable_Right) : nullptr;
    if ((from < 0 && left == nullptr) || (to < 0 && right == nullptr)) {
        return;  // waits first in its queue for a free badge
    }
    auto& queue = isPriority ? _prioritizeList : _normalList;
    if (!queue.empty()) {
        queue.pop_front();
    }
    if (from >= 0 && to >= 0) {
        PlayTableGift(from, to, gift);
    } else if (from >= 0) {
        PlayTableToOutsideGift(from, *right, gift);
    } else if (to >= 0) {
        PlayOutsideToTableGift(*left, to, gift);
    } else {
        PlayGiftOutside(*left, *right, gift);
    }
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

void MobileTienLenGiftView::PlayTableGift(int fromIndex, int toIndex,
                                          const protocol::PlayGiftItem& giftData) {
    startRoutine(PlayTableGiftThread(fromIndex, toIndex, giftData));
}

void MobileTienLenGiftView::PlayTableToOutsideGift(int fromIndex, common::SubPlayerVO& to,
                                                   const protocol::PlayGiftItem& giftData) {
    startRoutine(PlayTableToOutsideGiftThread(fromIndex, to, giftData));
}

void MobileTienLenGiftView::PlayOutsideToTableGift(common::SubPlayerVO& from, int toIndex,
                                                   const protocol::PlayGiftItem& giftData) {
    startRoutine(PlayOutsideToTableGiftThread(from, toIndex, giftData));
}

void MobileTienLenGiftView::PlayGiftOutside(common::SubPlayerVO& from, common::SubPlayerVO& to,
                                            const protocol::PlayGiftItem& giftData) {
    startRoutine(PlayGiftOutsideThread(from, to, giftData));
}

engine::Routine MobileTienLenGiftView::PlayTableGiftThread(int fromIndex, int toIndex,
                                                           protocol::PlayGiftItem giftData) {
    return fly(End{fromIndex, {}}, End{toIndex, {}}, std::move(giftData), true);
}

engine::Routine MobileTienLenGiftView::PlayTableToOutsideGiftThread(
    int fromIndex, common::SubPlayerVO& to, protocol::PlayGiftItem giftData) {
    return fly(End{fromIndex, {}}, End{-1, to}, std::move(giftData), false);
}

engine::Routine MobileTienLenGiftView::PlayOutsideToTableGiftThread(
    common::SubPlayerVO& from, int toIndex, protocol::PlayGiftItem giftData) {
    return fly(End{-1, from}, End{toIndex, {}}, std::move(giftData), true);
}

engine::Routine MobileTienLenGiftView::PlayGiftOutsideThread(common::SubPlayerVO& from,
                                                             common::SubPlayerVO& to,
                                                             protocol::PlayGiftItem giftData) {
    return fly(End{-1, from}, End{-1, to}, std::move(giftData), false);
}

engine::Routine MobileTienLenGiftView::fly(End from, End to, protocol::PlayGiftItem giftData,
                                           bool stays) {
    if (stays) {
        ShowStayGift(giftData);
    }
    if (!settingModel || !settingModel->IsMiniGift()) {
        co_return;
    }
    const std::string giftId = text(giftData.GiftId);
    const auto data = Figures::Skeleton(spineModel.get(), giftId);
    if (!data) {
        log::warning("MobileTienLenGiftView: no skeleton data for gift " + giftId +
                     "; nothing flies");
        co_return;
    }
    if (auto* badge = from.badge.get()) {
        badge->SetData(text(giftData.SenderAvatar), text(giftData.SenderName));
        showBadge(badge, true);
    }
    if (auto* badge = to.badge.get()) {
        badge->SetData(text(giftData.RecipientAvatar), text(giftData.RecipientName));
        showBadge(badge, true);
    }
    log::info("MobileTienLenGiftView:: gift " + giftId + " flies from " +
              (from.badge ? std::string("a badge") : "seat " + std::to_string(from.seat)) + " to " +
              (to.badge ? std::string("a badge") : "seat " + std::to_string(to.seat)));
    engine::Ref<anim::SkeletonGraphic> figure(GetQuickGiftItem());
    if (auto* f = figure.get(); f != nullptr && tweens_) {
        Figures::Throw(
            *f, data,
            [this](anim::TrackEntry& t, const anim::Event& e) { HandlerSpineEvent(t, e); },
            positionOf(from), positionOf(to), *tweens_);
    }
    co_await engine::waitSeconds(Figures::kFlightSeconds);
    float hit = kLongestHitSeconds;
    if (auto* f = figure.get()) {
        hit = Figures::Hit(*f, positionOf(to), kLongestHitSeconds);
    }
    co_await engine::waitSeconds(hit);
    showBadge(from.badge.get(), false);
    showBadge(to.badge.get(), false);
    if (auto* f = figure.get()) {
        PoolQuickGiftItem(*f);
    }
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
    return Figures::Take(scene(), QuickGiftPool.get(), QuickGiftUse.get(), QuickGiftItem.get());
}

void MobileTienLenGiftView::PoolQuickGiftItem(anim::SkeletonGraphic& item) {
    Figures::Give(item, QuickGiftPool.get());
}

void MobileTienLenGiftView::HandlerSpineEvent(anim::TrackEntry& trackEntry, const anim::Event& e) {
    (void)trackEntry;
    log::info("MobileTienLenGiftView HandlerSpineEvent " + e.name);
    if (soundModel) {
        soundModel->Play(e.name, false, 0);
    }
}

}  // namespace quorva::games::tienlen
