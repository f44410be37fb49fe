#pragma once

#include <optional>
#include <string>

#include "common/context/IContextModel.h"
#include "common/crosscontext/FriendItemSuper.h"
#include "common/crosscontext/ProfileEvents.h"
#include "protocol/shared/UserItem.h"

// What the friend detail card and the control bar decide about the other user.
namespace quorva::social::friend_card {

enum class Role { user = 0, ops = 1, admin = 2 };

// Admin is tested first: a user with both roles is an admin.
Role CheckRole(const protocol::UserItem& user);
// The kick buttons: an admin on every card, an operator on a plain user's.
bool KickShown(Role mine, Role other);

// Whose listed room counts: the friend card and bar show none for a logged-out
// user; the searched-user card shows what the user's data lists.
enum class Presence { LoggedIn, Listed };

// The user's first room; none for a logged-out user unless `Listed`, worked
// out here so the shared user object keeps its data.
std::optional<protocol::RoomItem> FirstRoom(const protocol::UserItem& user,
                                            Presence presence = Presence::LoggedIn);

struct RoomLine {
    std::optional<protocol::RoomItem> room;
    bool sameRoom = false;
    bool clickable = false;
};
// The follow button: none without a room or in the player's own room; Tien
// Len (5) and Texas hold'em (8) rooms are barred while joining is limited.
RoomLine RoomLineOf(const protocol::UserItem& user, const common::IContextModel* contexts,
                    bool joinLimited, Presence presence = Presence::LoggedIn);

// The detail card's relationship buttons, as bits.
enum Button : unsigned {
    kAccept = 1,
    kDeny = 2,
    kCancel = 4,
    kUnFriend = 8,
    kBlock = 16,
    kUnBlock = 32,
};
struct Relation {
    unsigned buttons = 0;
    bool chat = false;
    std::string message;
};
// The first row matching the entry; ownBlockListed: the friend list holds the
// player's own block against the other user.
Relation RelationOf(const common::FriendItemSuper& entry, bool ownBlockListed,
                    const std::string& name);

// The searched-user card's relationship: its eight rows, first match. `entry`
// is the friend list's entry with the user (none for no entry); `self` the
// player's own card. Buttons as above plus kRequest and kProfile.
enum SearchButton : unsigned { kRequest = 64, kProfile = 128 };
Relation SearchRelationOf(const common::FriendItemSuper* entry, bool self, bool ownBlockListed);

// The gift shop's recipient for the other user.
common::GiftUserItem GiftRecipient(const protocol::UserItem& user,
                                   const common::IContextModel* contexts,
                                   Presence presence = Presence::LoggedIn);

}  // namespace quorva::social::friend_card
