#pragma once

#include <functional>
#include <optional>
#include <string>

#include "common/crosscontext/ProfileEvents.h"
#include "protocol/shared/AccountItems.h"
#include "protocol/shared/UserItem.h"

// The decisions of the profile screens, apart from their views.
namespace quorva::lobby::profile_rules {

// A player's role on the other player's profile; administrator wins.
enum class Role { user = 0, ops = 1, amin = 2 };
Role CheckRole(const protocol::UserItem& user);
// Whether the kick buttons are shown to `me` on `other`'s profile.
bool KickShown(Role me, Role other);

// The go-to-room line of a profile.
struct WhereLine {
    std::optional<std::string> text;  // none: the template's text stays
    bool interactable = false;
};
// `isOpen` answers whether a context of that room id is open here.
WhereLine Where(const protocol::UserItem& user,
                const std::function<bool(const std::string&)>& isOpen, bool isJoinRoomLimited);

// Both players are in a room and their first rooms have the same id.
bool IsSameRoom(const protocol::UserItem* me, const protocol::UserItem& other);
// The gift shop's recipient for a user.
common::GiftUserItem GiftUser(const protocol::UserItem& user, bool isSameRoom);

// The profile changes the player made; none: left as they are.
struct PendingProfile {
    std::optional<protocol::GenderCode> gender;
    std::optional<protocol::VisibleStatusCode> status;
    std::optional<std::string> avatarUrl;
};
// What a save sends: the changed fields, and the signed-in user's current
// values for the others, so that a server applying whole objects keeps them.
protocol::ProfileItem BuildProfile(const std::string& message, const PendingProfile& pending,
                                   const protocol::UserItem* current);

}  // namespace quorva::lobby::profile_rules
