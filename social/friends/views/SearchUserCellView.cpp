/*
 * Draws one search result and reports clicks on it. Init stores the base address and wires the
 * button, and must come before SetData, which builds picture addresses from that base. Both
 * SetData overloads fill the shared elements through parts and end with Select; they differ in the
 * message, time and unread badge. The user kept in mUserItem is what a click reports and what
 * GetUserKey answers from.
 */
#include "social/friends/views/SearchUserCellView.h"

#include <chrono>

#include "common/images/LoadRemoteImage.h"
#include "platform/log/Log.h"
#include "platform/ui/OptionalRefs.h"
#include "platform/ui/RichText.h"
#include "social/friends/views/FriendItemView.h"
#include "social/friends/views/FriendUserParts.h"

namespace quorva::social {
std::string SearchUserCellView::MessageOf(const common::FriendItemSuper& entry) {
    // When both sides have blocked each other, the player's own block is the one shown.
    if (entry.IsBlockedByMe()) {
        return "Blocked By Me";
    }
    if (entry.IsBlockedByOther()) {
        return "Blocked By Other";
    }
    return FriendItemView::MessageOf(entry);
}

void SearchUserCellView::Init(const std::string& base) {
    baseUrl = base;
    if (auto* b = clickButton.get()) {
        // The user and the handler are read at click time, so a refilled row reports its present
        // user and the handler may be set after Init.
        b->onClick.replace([this] {
            log::info("OnClick:: " + log::maskedKey(mUserItem.UserKey.value_or("")));
            if (SearchUserCellClickHandler) {
                SearchUserCellClickHandler(mUserItem);
            }
        });
    }
}

void SearchUserCellView::Select(bool on) {
    if (auto* bg = BG.get()) {
        bg->setActive(on);
    }
}

std::string SearchUserCellView::GetUserKey() const {
    return mUserItem.UserKey.value_or("");
}

// The name is written to the text element as it is, so callers must pass it already escaped or
// marked up.
void SearchUserCellView::parts(const protocol::UserItem& user, const std::string& name) {
    mUserItem = user;
    if (auto* b = BorderAvatar.get()) {
        b->ChangeGender(friend_user::genderSlug(user));
    }
    if (ImgAvatar) {
        // The running load is stopped first; otherwise a slow picture of the previous user could
        // arrive after the new one in a reused row.
        avatarLoad_.stop();
        avatarLoad_ = startRoutine(common::LoadRemoteImage::RealLoadImageSprite(
            friend_user::avatarUrl(user), ImgAvatar, true));
    }
    ui::setText(UserNameText.get(), name);
    if (auto* d = DescText.get()) {
        d->SetData(user.UserMessage.value_or(""), kDescLimit);
    }
    if (auto* s = StatusVO.get()) {
        s->ChangeStatus(user.isLogin, friend_user::statusSlug(user));
    }
    if (BankAchiev) {
        badgeLoad_.stop();
        // A user without an achievement address starts no new load. The address found is appended
        // to baseUrl, while the avatar's is used as given.
        if (const auto url = friend_user::achievementUrl(user)) {
            badgeLoad_ = startRoutine(
                common::LoadRemoteImage::RealLoadImageSprite(baseUrl + *url, BankAchiev, false));
        }
    }
    if (auto* holder = ObjGiftHolder.get()) {
        holder->setActive(user.PlayGiftItem.has_value());
        if (auto* gift = GiftVO.get(); gift != nullptr && user.PlayGiftItem) {
            gift->SetData(baseUrl, *user.PlayGiftItem);
        }
    }
}

void SearchUserCellView::SetData(const common::FriendEntry& friendItem, bool isSelected) {
    const auto other = friendItem ? friendItem->OtherUserItem() : std::nullopt;
    if (!other) {
        return;
    }
    parts(*other, ui::escapeRichText(other->UserName.value_or("")));
    if (auto* m = MessageText.get()) {
        m->SetData(MessageOf(*friendItem), common::SubTextVO::kNoLimit);
    }
    // An empty clock falls back to the system time, cut to DateTime's ticks. The same instant
    // serves for the label and for the local zone.
    const Time at =
        now ? now()
            : std::chrono::time_point_cast<json::DateTime::Ticks>(std::chrono::system_clock::now());
    ui::setText(TimeText.get(), FriendItemView::TimeLabel(friendItem->LastUpdate().utc(), at,
                                                          FriendItemView::LocalZone(at)));
    const auto count = friendItem->NewMessageCount();
    if (auto* badge = ImgCountText.get()) {
        // The badge shows from one unread message up; a count of 0 hides it.
        badge->gameObject().setActive(count >= 1);
    }
    ui::setText(MessageCountText.get(), FriendItemView::UnreadText(count));
    Select(isSelected);
}

void SearchUserCellView::SetData(const protocol::UserItem& userItem, bool isSelect) {
    // The row may have shown a friend before, so the message is replaced and the time, count and
    // badge are cleared; parts touches none of these.
    if (auto* m = MessageText.get()) {
        m->SetData("...", common::SubTextVO::kNoLimit);
    }
    ui::setText(TimeText.get(), "");
    ui::setText(MessageCountText.get(), "");
    if (auto* badge = ImgCountText.get()) {
        badge->gameObject().setActive(false);
    }
    parts(userItem, friend_user::markedName(userItem));
    Select(isSelect);
}

}  // namespace quorva::social
