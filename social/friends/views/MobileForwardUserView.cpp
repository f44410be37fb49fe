/*
 * Draws one user onto the card and skips any widget that is not wired. Names, frame and status are
 * set at once, while the avatar and badge pictures load in routines. Their handles are kept so
 * that the next fill can stop a load that is still running.
 */
#include "social/friends/views/MobileForwardUserView.h"

#include "common/images/LoadRemoteImage.h"
#include "social/friends/views/FriendUserParts.h"

namespace quorva::social {

// Gives an empty prefix when the config model, its image config or the base address is absent, so
// callers can join it without checks.
std::string MobileForwardUserView::baseUrl() const {
    const auto images = configModel ? configModel->ImageConfig() : nullptr;
    return images ? images->BaseUrl.value_or("") : std::string();
}

void MobileForwardUserView::SetData(const std::optional<protocol::UserItem>& userItem) {
    if (!userItem) {
        gameObject().setActive(false);
        return;
    }
    const auto& user = *userItem;
    if (auto* b = BorderAvatar.get()) {
        b->ChangeGender(friend_user::genderSlug(user));
    }
    if (ImgAvatar) {
        // A slower load for the previous user could otherwise finish last and put the wrong face
        // on the card.
        avatarLoad_.stop();
        avatarLoad_ = startRoutine(common::LoadRemoteImage::RealLoadImageSprite(
            friend_user::avatarUrl(user), ImgAvatar, true));
    }
    if (auto* t = UserNameText.get()) {
        t->setText(friend_user::markedName(user));
    }
    if (auto* d = DescText.get()) {
        d->SetData(user.UserMessage.value_or(""), kDescLimit);
    }
    if (auto* s = StatusVO.get()) {
        s->ChangeStatus(user.isLogin, friend_user::statusSlug(user));
    }
    if (BankAchiev) {
        // Stopped even when the new user has no badge, so that an old load cannot fill the image
        // later.
        badgeLoad_.stop();
        if (const auto url = friend_user::achievementUrl(user)) {
            badgeLoad_ = startRoutine(
                common::LoadRemoteImage::RealLoadImageSprite(baseUrl() + *url, BankAchiev, false));
        }
    }
    if (auto* holder = ObjGiftHolder.get()) {
        holder->setActive(user.PlayGiftItem.has_value());
        if (auto* gift = GiftVO.get(); gift != nullptr && user.PlayGiftItem) {
            gift->SetData(baseUrl(), *user.PlayGiftItem);
        }
    }
}

}  // namespace quorva::social
