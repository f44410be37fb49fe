/*
 * Plays received gifts over the screen, either as one big animation or as a small one thrown
 * between two avatars. PlayGift picks the form from the product's description and starts a
 * routine, which prepares the skeleton, shows its panel, waits out the animation and closes. The
 * end of a routine, a failed start and the close button all go through OnClickClose, and release
 * then tells the play model that nothing is showing. An offline gift takes the longer way through
 * the play model's queue.
 */
#include "economy/shop/gifts/views/GlobalGiftView.h"

#include <algorithm>

#include "common/images/LoadRemoteImage.h"
#include "common/models/MainUserModel.h"
#include "economy/shop/gifts/GiftDescription.h"
#include "economy/shop/gifts/GiftSkeleton.h"
#include "platform/anim/SkeletonData.h"
#include "platform/engine/Scene.h"
#include "platform/log/Log.h"
#include "platform/tween/NodeTweens.h"
#include "platform/ui/RichText.h"

namespace quorva::economy {
namespace {

std::string text(const json::Text& t) {
    return t.value_or(std::string());
}

void show(engine::GameObject* object, bool on) {
    if (object != nullptr) {
        object->setActive(on);
    }
}

// Escapes only for a target that reads markup; a plain one would show the escape characters
// themselves.
void write(ui::Text* target, const std::string& shown) {
    if (target != nullptr) {
        target->setText(target->richText() ? ui::escapeRichText(shown) : shown);
    }
}

engine::Vector3 worldOf(engine::GameObject* object) {
    return object != nullptr ? object->position() : engine::Vector3{};
}

}  // namespace

// The view drives its own tweener from the scene clock, so the small gift's flight advances only
// while this is called with a scene.
void GlobalGiftView::onUpdate() {
    if (auto* s = scene(); s != nullptr && tweener_.get()) {
        tweener_.get()->update(s->clock().deltaTime());
    }
}

void GlobalGiftView::showPanels(bool big, bool small) {
    show(BigPanel.get(), big);
    show(SmallPanel.get(), small);
    if (auto* close = BtnClose.get()) {
        close->gameObject().setActive(big || small);
    }
    // Moved behind its siblings in order, so an open panel is drawn over them; when both panels
    // are hidden the order is left alone.
    if (big || small) {
        gameObject().setAsLastSibling();
    }
}

void GlobalGiftView::Init() {
    showPanels(false, false);
    if (auto* close = BtnClose.get()) {
        // Replaces instead of adding, so a repeated Init leaves a single handler.
        close->onClick.replace([this] { OnClickClose(); });
    }
}

// The big tag is tested first and wins when both are present. A missing settings model counts as
// switched off. Each branch that plays nothing calls release, so the play model still gets its
// OnShow(false).
void GlobalGiftView::PlayGift(const protocol::PlayGiftItem& data) {
    const std::string description =
        shopModel.get() ? shopModel.get()->GetProductDescription(text(data.ProductKey)) : "";
    const auto* settings = settingModel.get();
    if (GiftDescription::Has(description, GiftDescription::ShowBig)) {
        if (settings == nullptr || !settings->IsFullscreenGift()) {
            release();
            return;
        }
        if (auto* graphic = BigSkelGraphic.get()) {
            // Written for each big gift because the graphic is reused: an ordinary gift after a
            // doubled one must go back to 1.
            const float s =
                GiftDescription::Has(description, GiftDescription::x2) ? kBigScale : 1.0F;
            graphic->gameObject().setLocalScale({s, s, s});
        }
        // The handle is kept so that OnClickClose can stop the routine midway.
        giftCoroutine = startRoutine(ShowBigGiftThread(data));
        return;
    }
    if (GiftDescription::Has(description, GiftDescription::ShowSmall)) {
        if (settings == nullptr || !settings->IsMiniGift()) {
            release();
            return;
        }
        giftCoroutine = startRoutine(ShowSmallGiftThread(data));
        return;
    }
    log::info("GlobalGiftView:: gift " + text(data.ProductKey) + " has no form to play");
    release();
}

std::shared_ptr<const anim::SkeletonData> GlobalGiftView::skeleton(
    const protocol::PlayGiftItem& data) const {
    auto skel = GiftSkeleton(spineModel.get(), text(data.GiftId));
    if (!skel) {
        log::info("GlobalGiftView:: no skeleton for gift " + text(data.GiftId));
    }
    return skel;
}

// Returns false and leaves the graphic untouched when it or the data is missing. The state is read
// after initialize, so the sound handler is attached to the state belonging to the new skeleton.
bool GlobalGiftView::prepare(anim::SkeletonGraphic* graphic,
                             std::shared_ptr<const anim::SkeletonData> data) {
    if (graphic == nullptr || !data) {
        return false;
    }
    graphic->setSkeletonData(std::move(data));
    graphic->initialize(true);
    if (auto* state = graphic->state()) {
        state->onEvent(
            [this](anim::TrackEntry& t, const anim::Event& e) { HandlerSpineEvent(t, e); });
    }
    return true;
}

// Takes the gift by value: the routine goes on after PlayGift has returned, when the caller's
// reference may be gone.
engine::Routine GlobalGiftView::ShowBigGiftThread(protocol::PlayGiftItem data) {
    auto graphic = BigSkelGraphic;
    auto skel = skeleton(data);
    const auto act = skel ? skel->animationDuration(kAct) : std::nullopt;
    // Checked before any panel is shown; closing here still reports to the play model that the
    // gift is over.
    if (!act || !prepare(graphic.get(), skel)) {
        OnClickClose();
        co_return;
    }
    log::info("GlobalGiftView:: big " + text(data.ProductKey) + " for " + text(data.RecipientName));
    showPanels(true, false);
    write(TxtReceiver.get(), text(data.RecipientName));
    write(TxtSender.get(), "Fr: " + text(data.SenderName));
    graphic->setAnimation(0, kAct, false);
    const float animDuration = *act;
    co_await engine::waitSeconds(kShowTextSeconds);
    // The two waits add up to the animation's length: if it lasts 5 seconds and the text time is
    // 1, they are 1 and 4.
    co_await engine::waitSeconds(animDuration - kShowTextSeconds);
    OnClickClose();
}

engine::Routine GlobalGiftView::ShowSmallGiftThread(protocol::PlayGiftItem data) {
    auto graphic = SmallSkelGraphic;
    auto skel = skeleton(data);
    const auto act = skel ? skel->animationDuration(kAct) : std::nullopt;
    const auto flight = skel ? skel->animationDuration(kThrow) : std::nullopt;
    // Both animations must exist, though the throw's own length is not used: the flight lasts
    // kFlightSeconds and the throw loops meanwhile.
    if (!act || !flight || !prepare(graphic.get(), skel)) {
        OnClickClose();
        co_return;
    }
    log::info("GlobalGiftView:: small " + text(data.ProductKey) + " from " + text(data.SenderName) +
              " to " + text(data.RecipientName));
    showPanels(false, true);
    const std::string me = myUserItem.get() ? text(myUserItem.get()->UserKey) : std::string();
    // The check for an empty key keeps a missing user from matching a gift with an empty sender or
    // recipient id.
    const bool fromMe = !me.empty() && text(data.SenderId) == me;
    const bool toMe = !me.empty() && text(data.RecipientId) == me;
    engine::Vector3 fromPos{};
    engine::Vector3 toPos{};
    // A gift to oneself starts and lands on the own avatar, so there is no other person to show or
    // load.
    if (fromMe && toMe) {
        fromPos = toPos = worldOf(MyAvatar.get());
        show(ObjOtherNameHolder.get(), false);
        show(ObjAvatarHolder.get(), false);
    } else {
        const auto other =
            ImgOtherAvatar.get() ? worldOf(&ImgOtherAvatar->gameObject()) : engine::Vector3{};
        // A sent gift flies from my avatar to the other one and names the recipient. Any other
        // gift flies towards mine and names the sender, even when neither id is mine.
        fromPos = fromMe ? worldOf(MyAvatar.get()) : other;
        toPos = fromMe ? other : worldOf(MyAvatar.get());
        show(ObjOtherNameHolder.get(), true);
        write(TxtOtherName.get(), text(fromMe ? data.RecipientName : data.SenderName));
        show(ObjAvatarHolder.get(), true);
        const std::string avatar = text(fromMe ? data.RecipientAvatar : data.SenderAvatar);
        // No address keeps the template's default avatar.
        auto load = avatar.empty()
                        ? engine::RoutineHandle()
                        : startRoutine(common::LoadRemoteImage::RealLoadImageSprite(
                              avatar, engine::Ref<ui::Image>(ImgOtherAvatar.get()), true));
        auto* s = scene();
        const double until = s != nullptr ? s->clock().time() + kAvatarLoadSeconds : 0.0;
        // Holds the flight until the avatar load ends or its time is up: started at second 10 with
        // a limit of 3, it gives up at 13. Without a scene there is no clock, so the wait ends at
        // once.
        co_await engine::waitUntil([load, s, until] {
            return !load.running() || s == nullptr || s->clock().time() >= until;
        });
        if (load.running()) {
            log::warning("GlobalGiftView:: avatar " + avatar + " did not load in time");
        }
    }
    auto& object = graphic->gameObject();
    // The tween is given only its target, so the object has to stand at the start first.
    object.setPosition(fromPos);
    graphic->setAnimation(0, kThrow, true);
    if (tweener_.get()) {
        tween::moveWorld(*tweener_.get(), object, toPos, kFlightSeconds);
    }
    co_await engine::waitSeconds(kFlightSeconds);
    // Ends the tween and sets the exact landing point, as the last tween step may fall a frame
    // short. Without a tweener this line of steps is what moves the gift at all.
    if (tweener_.get()) {
        tweener_.get()->kill(&object);
    }
    object.setPosition(toPos);
    graphic->setAnimation(0, kAct, false);
    // The cap cuts long animations: with a limit of 3 seconds, one of 5 closes after 3 and one of
    // 2 after 2.
    co_await engine::waitSeconds(std::min(*act, kMaxSmallActSeconds));
    OnClickClose();
}

// The name of the skeleton's event is used directly as the name of the sound, so the two must
// match.
void GlobalGiftView::HandlerSpineEvent(anim::TrackEntry& trackentry, const anim::Event& e) {
    (void)trackentry;
    if (soundModel.get()) {
        soundModel.get()->PlaySubSound(e.name);
    }
    _trackLastSound = e.name;
}

void GlobalGiftView::OnClickClose() {
    giftCoroutine.stop();
    // The flight runs in the tweener and not in the routine, so stopping the routine alone would
    // leave the graphic moving.
    if (auto* graphic = SmallSkelGraphic.get(); graphic != nullptr && tweener_.get()) {
        tweener_.get()->kill(&graphic->gameObject());
    }
    release();
}

void GlobalGiftView::release() {
    showPanels(false, false);
    if (soundModel.get()) {
        soundModel.get()->StopSubSound();
    }
    // Told last, so whatever the model does in reply finds the panels hidden and the sound
    // stopped.
    if (playGiftModel.get()) {
        playGiftModel.get()->OnShow(false);
    }
}

// The offline gift is compared in the text form the user model stores, and
// is handed to the queue so it never shares the panels with a queued gift.
void GlobalGiftView::PlayOfflineGift() {
    const auto user = myUserItem.get();
    if (!user || !user->PlayGiftItem) {
        return;
    }
    const auto& gift = *user->PlayGiftItem;
    // A gift without a creation time falls back to the default date, so there is still a text to
    // compare.
    const std::string created =
        common::MainUserModel::GiftTimeText(gift.CreatedAt.value_or(json::DateTime()));
    auto* store = prefs.get();
    // The user's own gift is only marked as seen and never queued.
    if (text(gift.SenderId) == text(user->UserKey)) {
        if (store != nullptr) {
            store->set(common::MainUserModel::PlayerPrefs_PlayGiftData, created);
        }
        return;
    }
    const auto stored = store != nullptr
                            ? store->get(common::MainUserModel::PlayerPrefs_PlayGiftData)
                            : std::nullopt;
    // On the first update the stored text differs, so the gift is stored and queued; on the next
    // one the texts are equal and it is skipped.
    if (stored.value_or(std::string()) == created) {
        return;
    }
    if (store != nullptr) {
        // Stored before the gift is queued, so another update during ADD would already find it
        // marked.
        store->set(common::MainUserModel::PlayerPrefs_PlayGiftData, created);
    }
    log::info("GlobalGiftView:: offline gift " + text(gift.ProductKey) + " of " + created);
    if (playGiftModel.get()) {
        playGiftModel.get()->ADD(gift);
    }
}

}  // namespace quorva::economy
