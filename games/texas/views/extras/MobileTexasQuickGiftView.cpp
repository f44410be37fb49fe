/*
 * Plays in-game gifts between seats. A gift event is unpacked into an action, its sender and
 * receivers are turned into client seats, and each seated receiver gets a routine of its own that
 * throws a figure, plays the hit and returns the figure to the pool. The routines share the view's
 * tweener, which onUpdate advances, and the pool objects. The seat numbers index ListPosition, so
 * its order must match the seats' places on the client.
 */
#include "games/texas/views/extras/MobileTexasQuickGiftView.h"

#include "common/room_views/gifts/GiftFigures.h"
#include "platform/engine/Scene.h"
#include "platform/log/Log.h"

namespace quorva::games::texas {

using Figures = common::GiftFigures;
using GiftType = common::ConvertUseGiftAction::ConvertGiftType;

void MobileTexasQuickGiftView::onCreate() {
    tweens_ = std::make_shared<tween::Tweener>();
}

void MobileTexasQuickGiftView::onUpdate() {
    // The flights run on this tweener, so without this step each frame the figures would not move.
    if (auto* s = scene(); s != nullptr && tweens_.get()) {
        tweens_->update(s->clock().deltaTime());
    }
}

// Gives null for an index outside the list, which ends the routine before anything is shown.
common::GiftEffectVO* MobileTexasQuickGiftView::overlay(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= ListPosition.size()) {
        return nullptr;
    }
    return ListPosition[static_cast<std::size_t>(index)].get();
}

void MobileTexasQuickGiftView::ShowGift(const ioc::Event& evt) {
    // An event whose data is not a gift action is dropped.
    if (const auto* action = evt.dataAs<common::ConvertUseGiftAction>()) {
        ShowGift(*action);
    }
}

void MobileTexasQuickGiftView::ShowGift(const common::ConvertUseGiftAction& action) {
    // Receivers is tested here because the loop below dereferences it.
    if (!ManagerPlayerModel.get() || !action.Receivers || action.SenderUserKey.empty() ||
        action.GiftId.empty()) {
        return;
    }
    const auto sender = ManagerPlayerModel->GetPlayer(action.SenderUserKey);
    if (!sender) {
        log::info("MobileTexasQuickGiftView:: sender " + log::maskedKey(action.SenderUserKey) +
                  " has no seat");
        return;
    }
    // Receivers with an empty key or no seat are skipped one by one, so three receivers with one
    // unseated start two flights. A key listed twice starts two.
    for (const auto& key : *action.Receivers) {
        if (const auto receiver = key.empty() ? nullptr : ManagerPlayerModel->GetPlayer(key)) {
            SendGift(sender->PosOnClient(), receiver->PosOnClient(), action);
        }
    }
}

void MobileTexasQuickGiftView::SendGift(int fromIndex, int toIndex,
                                        const common::ConvertUseGiftAction& gift) {
    // The routine takes the gift by value, as it runs on across its waits after the caller's
    // reference may have ended.
    startRoutine(SendGiftThread(fromIndex, toIndex, gift));
}

void MobileTexasQuickGiftView::showStay(common::GiftEffectVO& to, const std::string& giftId) const {
    // The icon is looked up only if the spine model holds a stay sprite for the gift; otherwise
    // ShowStayGift gets null. For an id "Rose" the sprite name is "Rose_Icon".
    const bool held = SpineModel.get() && SpineModel->GetSpriteStayGift(giftId) != nullptr;
    to.ShowStayGift(held && sprites.get() ? sprites->sprite(giftId + "_Icon") : nullptr);
}

// The overlays sit in different seats, so the figure moves between their
// places on the screen rather than their places within each seat.
engine::Routine MobileTexasQuickGiftView::SendGiftThread(int fromIndex, int toIndex,
                                                         common::ConvertUseGiftAction gift) {
    common::GiftEffectVO* from = overlay(fromIndex);
    common::GiftEffectVO* to = overlay(toIndex);
    if (from == nullptr || to == nullptr) {
        co_return;
    }
    // Both the overlay and the figure are held as Refs and fetched again after each wait, because
    // either may be gone by then.
    const engine::Ref<common::GiftEffectVO> target(to);
    const bool stay = gift.GiftType == GiftType::Stay;
    // Without a setting model the gift is animated as if the setting were on.
    if (settingModel.get() && !settingModel->IsMiniGift()) {
        if (stay) {
            showStay(*to, gift.GiftId);
        }
        co_return;
    }
    const auto data = Figures::Skeleton(SpineModel.get(), gift.GiftId);
    anim::SkeletonGraphic* figure = nullptr;
    // Missing skeleton data only leaves out the figure: the waits, the blurred avatar and the stay
    // icon still follow.
    if (!data) {
        log::warning("MobileTexasQuickGiftView:: no skeleton data for gift " + gift.GiftId +
                     "; nothing flies");
    } else {
        log::info("MobileTexasQuickGiftView:: gift " + gift.GiftId + " flies from seat " +
                  std::to_string(fromIndex) + " to seat " + std::to_string(toIndex));
        figure = GetQuickGiftItem();
    }
    engine::Ref<anim::SkeletonGraphic> flying(figure);
    if (figure != nullptr && tweens_.get()) {
        Figures::Throw(
            *figure, data,
            [this](anim::TrackEntry& t, const anim::Event& e) { HandlerSpineEvent(t, e); },
            from->gameObject().position(), to->gameObject().position(), *tweens_);
    }
    // This wait runs even with no figure, so the hit comes at the same moment either way.
    co_await engine::waitSeconds(Figures::kFlightSeconds);
    if (auto* hit = target.get()) {
        if (auto* f = flying.get()) {
            Figures::Hit(*f, hit->gameObject().position(), kHitSeconds);
        }
        hit->RunBlurAvatar();
        if (gift.GiftId == kPoison) {
            hit->ShowEffect(Figures::Skeleton(SpineModel.get(), std::string(kPoisonEffect)));
        }
    }
    // A stay icon therefore appears kFlightSeconds plus 4 s after the start.
    co_await engine::waitSeconds(kHitSeconds);
    // The figure goes back to the pool even if the receiver's overlay has gone.
    if (auto* f = flying.get()) {
        PoolQuickGiftItem(*f);
    }
    if (auto* hit = target.get(); hit != nullptr && stay) {
        showStay(*hit, gift.GiftId);
    }
}

anim::SkeletonGraphic* MobileTexasQuickGiftView::GetQuickGiftItem() {
    return Figures::Take(scene(), QuickGiftPool.get(), QuickGiftUse.get(), QuickGiftItem.get());
}

void MobileTexasQuickGiftView::PoolQuickGiftItem(anim::SkeletonGraphic& item) {
    Figures::Give(item, QuickGiftPool.get());
}

void MobileTexasQuickGiftView::HandlerSpineEvent(anim::TrackEntry& trackEntry,
                                                 const anim::Event& e) {
    (void)trackEntry;
    // The animation event's name doubles as the name of the sound to play.
    log::info("MobileTexasQuickGiftView HandlerSpineEvent " + e.name);
    if (RoomSoundModel.get()) {
        RoomSoundModel->Play(e.name, false, 0);
    }
}

}  // namespace quorva::games::texas
