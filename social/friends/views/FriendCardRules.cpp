#include "social/friends/views/FriendCardRules.h"

#include "common/validation/UserHelper.h"
#include "social/friends/views/FriendUserParts.h"

namespace quorva::social::friend_card {
namespace {

bool liveContext(const common::IContextModel* contexts, const protocol::RoomItem& room) {
    return contexts != nullptr && room.RoomID && contexts->Context(*room.RoomID) != nullptr;
}

}  // namespace

Role CheckRole(const protocol::UserItem& user) {
    if (common::UserHelper::isAdmin(user)) {
        return Role::admin;
    }
    return common::UserHelper::isOperator(user) ? Role::ops : Role::user;
}

bool KickShown(Role mine, Role other) {
    return mine == Role::admin || (mine == Role::ops && other == Role::user);
}

std::optional<protocol::RoomItem> FirstRoom(const protocol::UserItem& user) {
    if (!user.isLogin || !user.GameUserItem || !user.GameUserItem->Rooms ||
        user.GameUserItem->Rooms->empty()) {
        return std::nullopt;
    }
    return user.GameUserItem->Rooms->front();
}

RoomLine RoomLineOf(const protocol::UserItem& user, const common::IContextModel* contexts,
                    bool joinLimited) {
    RoomLine line;
    line.room = FirstRoom(user);
    if (!line.room) {
        return line;
    }
    line.sameRoom = liveContext(contexts, *line.room);
    const auto type = static_cast<int>(line.room->RoomType);
    const bool barred = joinLimited && (type == 5 || type == 8);
    line.clickable = !line.sameRoom && !barred;
    return line;
}

common::GiftUserItem GiftRecipient(const protocol::UserItem& user,
                                   const common::IContextModel* contexts) {
    common::GiftUserItem gift;
    gift.UserKey = user.UserKey;
    gift.UserName = user.UserName;
    gift.UserMessage = user.UserMessage;
    gift.AvatarKey = friend_user::avatarUrl(user);
    gift.GenderKey = friend_user::genderSlug(user);
    gift.isLogin = user.isLogin;
    const auto room = FirstRoom(user);
    gift.isSameRoom = room && liveContext(contexts, *room);
    return gift;
}

}  // namespace quorva::social::friend_card
