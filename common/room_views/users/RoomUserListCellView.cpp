/*
 * Shows one user in a list row that can be filled again for another. onStart must run before the
 * first SetData, because it saves the row's original picture, which SetData puts back before
 * loading a new one. A press hands the user held at that moment to the UserCellClicked callback.
 */
#include "common/room_views/users/RoomUserListCellView.h"

#include "common/images/LoadRemoteImage.h"
#include "platform/ui/RichText.h"

namespace quorva::common {

void RoomUserListCellView::onStart() {
    if (auto* b = button.get()) {
        // Reads _userItem at the press, so one handler serves whichever user the row shows by
        // then.
        b->onClick.replace([this] { CellRoom_OnClick(_userItem); });
    }
    if (auto* avatar = UserAvatar.get()) {
        defaultAvatar = avatar->sprite();
    }
}

void RoomUserListCellView::SetData(const protocol::UserItem& userItem, int index) {
    _userItem = userItem;
    if (auto* name = UserName.get()) {
        name->setText(ui::escapeRichText(userItem.UserName.value_or("")));
    }
    if (auto* status = UserStatus.get()) {
        status->setText(ui::escapeRichText(userItem.UserMessage.value_or("")));
    }
    if (auto* avatar = UserAvatar.get()) {
        // Back to the default first, so a reused row doesn't show the previous user's picture
        // while the new one loads or when there is none.
        avatar->setSprite(defaultAvatar);
        if (userItem.AvatarItem && userItem.AvatarItem->AvatarUrl) {
            avatarLoad_.stop();
            avatarLoad_ = startRoutine(LoadRemoteImage::RealLoadImageSprite(
                *userItem.AvatarItem->AvatarUrl, engine::Ref<ui::Image>(avatar), true));
        }
    }
    if (auto* b = button.get()) {
        if (auto* image = b->gameObject().getComponent<ui::Image>()) {
            // Alternates the background: rows 0 and 2 get kEvenRow, rows 1 and 3 white.
            image->setColor(index % 2 != 0 ? ui::Color::white() : kEvenRow);
        }
    }
}

void RoomUserListCellView::UpdateAchievement(ui::SpritePtr sprite) {
    if (auto* badge = AchievementBank.get()) {
        badge->setSprite(std::move(sprite));
    }
}

void RoomUserListCellView::CellRoom_OnClick(const protocol::UserItem& userItem) {
    // The callback may be unset, and calling an empty std::function would throw.
    if (UserCellClicked) {
        UserCellClicked(userItem);
    }
}

}  // namespace quorva::common
