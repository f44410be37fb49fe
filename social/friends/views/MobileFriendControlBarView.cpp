/*
 * Draws the other user of a friend entry into the bar and turns button presses into typed events
 * on the view's own dispatcher. The user is not cached: other() derives it from FriendItemS again
 * for a draw or a click, so a handler works on the entry held at that moment. The owner fills the
 * fields, calls Init to bind and draw, and calls UpdateView to draw again. Apart from detail, a
 * click that lacks the data it needs logs a warning and raises nothing.
 */
#include "social/friends/views/MobileFriendControlBarView.h"

#include "common/images/LoadRemoteImage.h"
#include "platform/log/Log.h"
#include "social/friends/views/FriendCardRules.h"
#include "social/friends/views/FriendUserParts.h"

namespace quorva::social {

std::optional<protocol::UserItem> MobileFriendControlBarView::other() const {
    return FriendItemS ? FriendItemS->OtherUserItem() : std::nullopt;
}

void MobileFriendControlBarView::playClick() {
    if (soundModel) {
        soundModel->Play(std::string(common::SoundModel::SOUND_CLICK), false, 0);
    }
}

// The handler is replaced, not added, so a second Init does not double the events. The sound comes
// before the action and is therefore heard even when the action ends in a warning.
void MobileFriendControlBarView::click(ui::Button* button,
                                       void (MobileFriendControlBarView::*action)()) {
    if (button != nullptr) {
        button->onClick.replace([this, action] {
            playClick();
            (this->*action)();
        });
    }
}

void MobileFriendControlBarView::Init() {
    // Follow is disabled first because UpdateView returns early without a user and would leave the
    // button as the template has it.
    if (auto* where = BtnWhere.get()) {
        where->setInteractable(false);
    }
    click(BtnDetail.get(), &MobileFriendControlBarView::OnDetail);
    click(BtnWhere.get(), &MobileFriendControlBarView::OnWhere);
    click(BtnGive.get(), &MobileFriendControlBarView::OnGive);
    click(BtnGift.get(), &MobileFriendControlBarView::OnGift);
    click(BtnUnFriend.get(), &MobileFriendControlBarView::OnUnFriend);
    click(BtnBlock.get(), &MobileFriendControlBarView::OnBlock);
    UpdateView();
}

void MobileFriendControlBarView::UpdateView() {
    const auto user = other();
    // Without a user no widget is touched, so the bar keeps what it showed before.
    if (!user) {
        return;
    }
    if (auto* t = TxtUserName.get()) {
        t->setText(friend_user::markedName(*user));
    }
    if (auto* d = TxtDesc.get()) {
        d->SetData(user->UserMessage.value_or(""), kDescLimit);
    }
    if (ImgAvatar) {
        // The earlier load is stopped first, or a slow picture could arrive late and cover the new
        // one.
        avatarLoad_.stop();
        avatarLoad_ = startRoutine(common::LoadRemoteImage::RealLoadImageSprite(
            friend_user::avatarUrl(*user), ImgAvatar, true));
    }
    if (auto* s = StatusVO.get()) {
        s->ChangeStatus(user->isLogin, friend_user::statusSlug(*user));
    }
    if (auto* b = BorderVO.get()) {
        b->ChangeGender(friend_user::genderSlug(*user));
    }
    // The base goes before the badge path and to the gift; the avatar address is used just as
    // avatarUrl gives it. Without a config the base is empty.
    const std::string base = ImageConfig ? ImageConfig->BaseUrl.value_or("") : std::string();
    if (auto* badge = ImgAchievement.get()) {
        const auto url = friend_user::achievementUrl(*user);
        badge->gameObject().setActive(url.has_value());
        // Stopped before the url is tested, so that a running load also ends when the user no
        // longer has a badge.
        badgeLoad_.stop();
        if (url) {
            badgeLoad_ = startRoutine(
                common::LoadRemoteImage::RealLoadImageSprite(base + *url, ImgAchievement, false));
        }
    }
    if (auto* holder = GiftAvatarHolder.get()) {
        holder->setActive(user->PlayGiftItem.has_value());
        if (auto* gift = GiftVO.get(); gift != nullptr && user->PlayGiftItem) {
            gift->SetData(base, *user->PlayGiftItem);
        }
    }
    // Without a server config the room limit counts as off.
    const auto server = configModel ? configModel->serverConfigItem() : nullptr;
    const auto line =
        friend_card::RoomLineOf(*user, contextModel.get(), server && server->IsJoinRoomLimited);
    if (auto* where = BtnWhere.get()) {
        where->setInteractable(line.clickable);
    }
}

void MobileFriendControlBarView::OnDetail() {
    viewDispatcher().dispatch(CLICK_DETAIL_EVENT, FriendItemS);
}

void MobileFriendControlBarView::OnWhere() {
    const auto user = other();
    // The room is looked up at the click, not kept from the last draw.
    const auto room = user ? friend_card::FirstRoom(*user) : std::nullopt;
    if (!room) {
        log::warning("MobileFriendControlBarView:: no room to follow");
        return;
    }
    viewDispatcher().dispatch(CLICK_WHERE_EVENT, *room);
}

void MobileFriendControlBarView::OnGive() {
    if (const auto user = other()) {
        viewDispatcher().dispatch(CLICK_GIVE_EVENT, *user);
    } else {
        log::warning("MobileFriendControlBarView:: no user to give to");
    }
}

void MobileFriendControlBarView::OnGift() {
    if (const auto user = other()) {
        viewDispatcher().dispatch(CLICK_GIFT_EVENT, *user);
    } else {
        log::warning("MobileFriendControlBarView:: no user for a gift");
    }
}

void MobileFriendControlBarView::OnUnFriend() {
    // The event carries only the key, so a user without one cannot be unfriended from here.
    if (const auto user = other(); user && user->UserKey) {
        viewDispatcher().dispatch(CLICK_UN_FRIEND_EVENT, *user->UserKey);
    } else {
        log::warning("MobileFriendControlBarView:: no entry to unfriend");
    }
}

void MobileFriendControlBarView::OnBlock() {
    if (const auto user = other(); user && user->UserKey) {
        viewDispatcher().dispatch(CLICK_BLOCK_FRIEND_EVENT, *user->UserKey);
    } else {
        log::warning("MobileFriendControlBarView:: no entry to block");
    }
}

}  // namespace quorva::social
