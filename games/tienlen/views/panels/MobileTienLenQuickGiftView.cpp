/*
 * Plays each gift as a timed routine, one per receiver. ShowGift turns user keys into seat indexes
 * and SendGift starts SendGiftThread, which throws a figure, waits out the flight, plays the hit,
 * waits again and pools the figure. Throws run on tweens_, which onUpdate advances by the scene
 * clock. ListPlayers and ListGiftVO must keep the same seat order, since an index found in the
 * first is used in the second.
 */
#include "games/tienlen/views/panels/MobileTienLenQuickGiftView.h"

#include "common/room_views/gifts/GiftFigures.h"
#include "platform/log/Log.h"
#include "protocol/tienlen/TienLenCodes.h"

namespace quorva::games::tienlen {

using Figures = common::GiftFigures;
using GiftType = common::ConvertUseGiftAction::ConvertGiftType;

void MobileTienLenQuickGiftView::onCreate() {
    tweens_ = std::make_shared<tween::Tweener>();
}

void MobileTienLenQuickGiftView::onUpdate() {
    if (auto* s = scene(); s != nullptr && tweens_) {
        tweens_->update(s->clock().deltaTime());
    }
}

// An empty key would match a slot whose PlayerKey is empty, so ShowGift rules empty keys out
// before both of its calls.
int MobileTienLenQuickGiftView::seatOf(const std::string& key) const {
    for (std::size_t i = 0; i < ListPlayers.size(); ++i) {
        if (const auto* seat = ListPlayers[i].get(); seat != nullptr && seat->PlayerKey() == key) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

common::GiftEffectVO* MobileTienLenQuickGiftView::overlay(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= ListGiftVO.size()) {
        return nullptr;
    }
    return ListGiftVO[static_cast<std::size_t>(index)].get();
}

void MobileTienLenQuickGiftView::ShowGift(const ioc::Event& evt) {
    // An event carrying data of another type is dropped.
    if (const auto* action = evt.dataAs<common::ConvertUseGiftAction>()) {
        ShowGift(*action);
    }
}

void MobileTienLenQuickGiftView::ShowGift(const common::ConvertUseGiftAction& action) {
    if (!action.Receivers || action.SenderUserKey.empty()) {
        return;
    }
    const int from = seatOf(action.SenderUserKey);
    if (from < 0) {
        log::info("MobileTienLenQuickGiftView: sender " + log::maskedKey(action.SenderUserKey) +
                  " has no seat");
        return;
    }
    for (const auto& key : *action.Receivers) {
        // A receiver without a seat is skipped and the rest still get theirs; a key listed twice
        // starts two routines.
        if (const int to = key.empty() ? -1 : seatOf(key); to >= 0) {
            SendGift(from, to, action);
        }
    }
}

void MobileTienLenQuickGiftView::SendGift(int fromIndex, int toIndex,
                                          const common::ConvertUseGiftAction& giftConvertUse) {
    startRoutine(SendGiftThread(fromIndex, toIndex, giftConvertUse));
}

// The action is taken by value because the routine outlives the call that starts it; a reference
// could dangle after the first wait.
engine::Routine MobileTienLenQuickGiftView::SendGiftThread(
    int fromIndex, int toIndex, common::ConvertUseGiftAction giftConvertUse) {
    common::GiftEffectVO* from = overlay(fromIndex);
    common::GiftEffectVO* to = overlay(toIndex);
    if (from == nullptr || to == nullptr) {
        co_return;
    }
    // Seat and figure can disappear during the waits, so both are kept as Refs and tested again
    // after each one. The raw pointers are used only before the first co_await.
    const engine::Ref<common::GiftEffectVO> target(to);
    const auto data = Figures::Skeleton(SpineModel.get(), giftConvertUse.GiftId);
    anim::SkeletonGraphic* figure = nullptr;
    if (!data) {
        // The routine carries on without a figure: the receiver's avatar still blurs, and a
        // staying gift can still leave its icon.
        log::warning("MobileTienLenQuickGiftView: no skeleton data for gift " +
                     giftConvertUse.GiftId + "; nothing flies");
    } else {
        log::info("MobileTienLenQuickGiftView:: gift " + giftConvertUse.GiftId +
                  " flies from seat " + std::to_string(fromIndex) + " to seat " +
                  std::to_string(toIndex));
        figure = GetQuickGiftItem();
    }
    engine::Ref<anim::SkeletonGraphic> flying(figure);
    if (figure != nullptr && tweens_) {
        Figures::Throw(
            *figure, data,
            [this](anim::TrackEntry& t, const anim::Event& e) { HandlerSpineEvent(t, e); },
            from->gameObject().position(), to->gameObject().position(), *tweens_);
    }
    // The wait happens even when nothing was thrown, so the seat reacts at the same moment either
    // way.
    co_await engine::waitSeconds(Figures::kFlightSeconds);
    if (auto* f = flying.get(); f != nullptr && target) {
        Figures::Hit(*f, target->gameObject().position(), kHitSeconds);
    }
    // The seat's reaction depends only on the seat, not on whether the figure is still there.
    if (auto* hit = target.get()) {
        hit->RunBlurAvatar();
        if (giftConvertUse.GiftId == kPoison) {
            const auto effect = Figures::Skeleton(SpineModel.get(), std::string(kPoisonEffect));
            hit->ShowEffect(effect);
        }
    }
    // With a 1 s flight and a 4 s hit, the steps below come about 5 s after the throw.
    co_await engine::waitSeconds(kHitSeconds);
    if (auto* hit = target.get(); hit != nullptr && giftConvertUse.GiftType == GiftType::Stay) {
        // The icon is looked up only if the spine model has a stay sprite for the gift: an id
        // "Rose" then asks for "Rose_Icon". In the other cases ShowStayGift receives null.
        const bool held =
            SpineModel && SpineModel->GetSpriteStayGift(giftConvertUse.GiftId) != nullptr;
        hit->ShowStayGift(held && sprites ? sprites->sprite(giftConvertUse.GiftId + "_Icon")
                                          : nullptr);
    }
    // Pooling comes last, once the hit has had its time; a figure that is gone by now is not
    // returned.
    if (auto* f = flying.get()) {
        PoolQuickGiftItem(*f);
    }
}

void MobileTienLenQuickGiftView::GameStateChange(std::int32_t state) {
    if (state != static_cast<std::int32_t>(protocol::tienlen::StateCode::Play)) {
        return;
    }
    for (const auto& vo : ListGiftVO) {
        if (auto* o = vo.get()) {
            o->HideStayGift();
            o->HideEffect();
        }
    }
}

// SendGiftThread accepts a null result and then skips the throw, the hit and the return to the
// pool.
anim::SkeletonGraphic* MobileTienLenQuickGiftView::GetQuickGiftItem() {
    return Figures::Take(scene(), QuickGiftPool.get(), QuickGiftUse.get(), QuickGiftItem.get());
}

void MobileTienLenQuickGiftView::PoolQuickGiftItem(anim::SkeletonGraphic& item) {
    Figures::Give(item, QuickGiftPool.get());
}

// The event's name is used directly as the sound's name, so an animation event called "splash"
// plays the sound "splash".
void MobileTienLenQuickGiftView::HandlerSpineEvent(anim::TrackEntry& trackEntry,
                                                   const anim::Event& e) {
    (void)trackEntry;
    log::info("MobileTienLenQuickGiftView HandlerSpineEvent " + e.name);
    if (RoomSoundModel) {
        RoomSoundModel->Play(e.name, false, 0);
    }
}

}  // namespace quorva::games::tienlen
