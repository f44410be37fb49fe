/*
 * Decides from a user's data and a friend entry which buttons, chat access, hint text, room line
 * and gift recipient a card shows, without touching a view. The two relationship functions walk
 * constant tables from the top and stop at the first row whose test holds, so row order is part of
 * the rules. Room questions go through FirstRoom, and a room counts as the player's own when the
 * context model has a context for its id.
 */
#include "social/friends/views/FriendCardRules.h"

#include "common/validation/UserHelper.h"
#include "social/friends/views/FriendUserParts.h"

namespace quorva::social::friend_card {
namespace {

// False without a context model or without a room id, so both cases count as a room the player is
// not in.
bool liveContext(const common::IContextModel* contexts, const protocol::RoomItem& room) {
    return contexts != nullptr && room.RoomID && contexts->Context(*room.RoomID) != nullptr;
}

// Replaces the first {0} alone and does not scan the inserted name, so a name that itself contains
// {0} stays literal. A text without {0} comes back unchanged.
std::string named(std::string_view text, const std::string& name) {
    std::string out(text);
    if (const auto at = out.find("{0}"); at != std::string::npos) {
        out.replace(at, 3, name);
    }
    return out;
}

struct RelationRow {
    bool (common::FriendItemSuper::*test)() const;
    unsigned buttons;
    bool chat;
    std::string_view message;
};

// Button sets are sums of bits: kAccept | kDeny | kBlock is 1 + 2 + 16 = 19.
const RelationRow kRelations[] = {
    {&common::FriendItemSuper::IsWaitingForMeToAccept, kAccept | kDeny | kBlock, false,
     "{0} is requesting to be Friend."},
    {&common::FriendItemSuper::IsWaitingForOtherToAccept, kCancel | kBlock, false,
     "Pending for Friendship."},
    {&common::FriendItemSuper::IsAccepted, kUnFriend | kBlock, true, "Say hi to {0}."},
    {&common::FriendItemSuper::IsBlockedByMe, kUnBlock, false,
     "You Blocked User {0}. Info can not be update."},
    {&common::FriendItemSuper::IsBlockedByOther, kBlock, false, "You have been blocked by {0}"},
};

struct SearchRow {
    bool (common::FriendItemSuper::*test)() const;
    bool ownBlock;  // also needs the player's own block listed
    unsigned buttons;
    bool chat;
    std::string_view message;
};

// After the own card and the no-entry row; {0} is the entry's other user.
const SearchRow kSearchRelations[] = {
    {&common::FriendItemSuper::IsBlockedByMe, false, kUnBlock, false, "You Blocked User {0}."},
    {&common::FriendItemSuper::IsBlockedByOther, true, kUnBlock, false, "You Blocked User {0}"},
    {&common::FriendItemSuper::IsBlockedByOther, false, kBlock, false,
     "You have been blocked by {0}"},
    {&common::FriendItemSuper::IsWaitingForOtherToAccept, false, kCancel | kBlock, false,
     "Pending for Friendship."},
    {&common::FriendItemSuper::IsWaitingForMeToAccept, false, kAccept | kDeny | kBlock, false,
     "{0} is requesting to be Friend."},
};

}  // namespace

Relation SearchRelationOf(const common::FriendItemSuper* entry, bool self, bool ownBlockListed) {
    // Tested before the entry, so the own card offers the profile button alone whatever the list
    // holds.
    if (self) {
        return {kProfile, false, {}};
    }
    if (entry == nullptr) {
        return {kRequest | kBlock, false, "Please add friend to private chat!"};
    }
    const auto other = entry->OtherUserItem();
    const std::string name = other ? other->UserName.value_or("") : std::string();
    for (const auto& row : kSearchRelations) {
        // With the own block listed, an entry blocked by the other side stops at the ownBlock row
        // and offers kUnBlock; otherwise that row is skipped and the next offers kBlock. Swapping
        // the two rows would make the ownBlock one unreachable.
        if ((entry->*row.test)() && (!row.ownBlock || ownBlockListed)) {
            return {row.buttons, row.chat, named(row.message, name)};
        }
    }
    // Accepted, and also denied.
    return {kUnFriend | kBlock, true, named("Say hi to {0}.", name)};
}

Relation RelationOf(const common::FriendItemSuper& entry, bool ownBlockListed,
                    const std::string& name) {
    for (const auto& row : kRelations) {
        if ((entry.*row.test)()) {
            Relation r{row.buttons, row.chat, named(row.message, name)};
            // Both sides have blocked: the text stays, but the row's kBlock is cleared and no
            // button is left.
            if (row.test == &common::FriendItemSuper::IsBlockedByOther && ownBlockListed) {
                r.buttons = 0;
            }
            return r;
        }
    }
    // An entry that matches no row gets no buttons, no chat and an empty text.
    return {};
}

Role CheckRole(const protocol::UserItem& user) {
    if (common::UserHelper::isAdmin(user)) {
        return Role::admin;
    }
    return common::UserHelper::isOperator(user) ? Role::ops : Role::user;
}

bool KickShown(Role mine, Role other) {
    return mine == Role::admin || (mine == Role::ops && other == Role::user);
}

std::optional<protocol::RoomItem> FirstRoom(const protocol::UserItem& user, Presence presence) {
    // The optional and empty checks must come before front(), which needs at least one room.
    if ((presence == Presence::LoggedIn && !user.isLogin) || !user.GameUserItem ||
        !user.GameUserItem->Rooms || user.GameUserItem->Rooms->empty()) {
        return std::nullopt;
    }
    return user.GameUserItem->Rooms->front();
}

RoomLine RoomLineOf(const protocol::UserItem& user, const common::IContextModel* contexts,
                    bool joinLimited, Presence presence) {
    RoomLine line;
    line.room = FirstRoom(user, presence);
    if (!line.room) {
        return line;
    }
    line.sameRoom = liveContext(contexts, *line.room);
    const auto type = static_cast<int>(line.room->RoomType);
    const bool barred = joinLimited && (type == 5 || type == 8);
    // A barred room still stays in line.room; only the click is refused.
    line.clickable = !line.sameRoom && !barred;
    return line;
}

common::GiftUserItem GiftRecipient(const protocol::UserItem& user,
                                   const common::IContextModel* contexts, Presence presence) {
    common::GiftUserItem gift;
    gift.UserKey = user.UserKey;
    gift.UserName = user.UserName;
    gift.UserMessage = user.UserMessage;
    gift.AvatarKey = friend_user::avatarUrl(user);
    gift.GenderKey = friend_user::genderSlug(user);
    gift.isLogin = user.isLogin;
    const auto room = FirstRoom(user, presence);
    // With Listed, a logged-out user can still be in the same room, while isLogin above stays
    // false.
    gift.isSameRoom = room && liveContext(contexts, *room);
    return gift;
}

}  // namespace quorva::social::friend_card
