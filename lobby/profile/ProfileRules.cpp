/*
 * Holds the decisions of the profile screens as functions of their arguments, with no state and no
 * access to views. One group reads roles and rooms to decide which actions another player's
 * profile offers; the other builds the data sent to the gift shop and to a profile save. Missing
 * users, rooms and optional fields are ordinary input here and lead to a defined result.
 */
#include "lobby/profile/ProfileRules.h"

#include <algorithm>
#include <cctype>

#include "common/validation/UserHelper.h"
#include "protocol/shared/ServerCodes.h"

namespace quorva::lobby::profile_rules {
namespace {

using common::UserHelper;

std::string lower(std::string_view text) {
    std::string out(text);
    // The parameter is unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold for bytes above 127.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// The code whose name, in lower case, is the slug.
template <class E>
std::optional<E> codeOfSlug(const json::Text& slug) {
    if (!slug) {
        return std::nullopt;
    }
    // Both sides are lowered, so a member named Abc is found by the slugs abc and ABC. The first
    // match wins, and an unknown slug yields no value.
    for (const auto& m : protocol::CodeTable<E>::members) {
        if (lower(m.name) == lower(*slug)) {
            return m.value;
        }
    }
    return std::nullopt;
}

bool barredGame(std::int32_t roomType) {
    return roomType == static_cast<std::int32_t>(protocol::ServerTypeCode::TienLen) ||
           roomType == static_cast<std::int32_t>(protocol::ServerTypeCode::TexasHoldem);
}

}  // namespace

// Administrator is tested first, so a user who is both administrator and operator gets the higher
// role.
Role CheckRole(const protocol::UserItem& user) {
    if (UserHelper::isAdmin(user)) {
        return Role::amin;
    }
    return UserHelper::isOperator(user) ? Role::ops : Role::user;
}

// An administrator sees the buttons on every profile, an operator only on a plain user's. So (ops,
// user) is true, while (ops, ops), (ops, amin) and (user, user) are false.
bool KickShown(Role me, Role other) {
    return me == Role::amin || (me == Role::ops && other == Role::user);
}

WhereLine Where(const protocol::UserItem& user,
                const std::function<bool(const std::string&)>& isOpen, bool isJoinRoomLimited) {
    const auto* room = UserHelper::Room(user);
    // Without a room there is no text and the button cannot be pressed.
    if (room == nullptr) {
        return {};
    }
    const std::string id = room->RoomID.value_or("");
    // An empty function counts as nothing being open. A room already open here is named as such
    // and not offered for joining.
    if (isOpen && isOpen(id)) {
        return {std::string("Same Room"), false};
    }
    // Only the limit and a barred game together block the button: a TexasHoldem room can be
    // pressed while the limit is off and not while it is on. The room's name is shown in both
    // cases.
    return {room->Name.value_or(""), !(isJoinRoomLimited && barredGame(room->RoomType))};
}

bool IsSameRoom(const protocol::UserItem* me, const protocol::UserItem& other) {
    const auto* mine = me != nullptr ? UserHelper::Room(*me) : nullptr;
    const auto* theirs = UserHelper::Room(other);
    // The check that an id is present matters, since two empty optionals compare equal and two
    // rooms without ids would otherwise count as the same.
    return mine != nullptr && theirs != nullptr && mine->RoomID && mine->RoomID == theirs->RoomID;
}

common::GiftUserItem GiftUser(const protocol::UserItem& user, bool isSameRoom) {
    common::GiftUserItem gift;
    gift.UserKey = user.UserKey;
    gift.UserName = user.UserName;
    gift.UserMessage = user.UserMessage;
    gift.isLogin = user.isLogin;
    gift.AvatarKey = user.AvatarItem ? user.AvatarItem->AvatarUrl : std::nullopt;
    gift.GenderKey = user.GenderTypeItem ? user.GenderTypeItem->Slug : std::nullopt;
    gift.isSameRoom = isSameRoom;
    return gift;
}

// Each field is chosen on its own: the pending change first, then the current user's value, then
// the default. With only a new gender pending, the status and the avatar come from `current`,
// which may be null.
protocol::ProfileItem BuildProfile(const std::string& message, const PendingProfile& pending,
                                   const protocol::UserItem* current) {
    protocol::ProfileItem item;
    item.Message = message;
    if (pending.gender) {
        item.GenderCode = *pending.gender;
    } else if (current != nullptr && current->GenderTypeItem) {
        // The user carries a slug where the request needs a code. An absent or unknown slug
        // becomes the code with value zero.
        item.GenderCode = codeOfSlug<protocol::GenderCode>(current->GenderTypeItem->Slug)
                              .value_or(protocol::GenderCode{});
    }
    if (pending.status) {
        item.VisibleStatusCode = *pending.status;
    } else if (current != nullptr && current->VisibleStatusTypeItem) {
        item.VisibleStatusCode =
            codeOfSlug<protocol::VisibleStatusCode>(current->VisibleStatusTypeItem->Slug)
                .value_or(protocol::VisibleStatusCode{});
    }
    if (pending.avatarUrl) {
        item.AvatarUrl = *pending.avatarUrl;
    } else if (current != nullptr && current->AvatarItem) {
        item.AvatarUrl = current->AvatarItem->AvatarUrl;
    }
    return item;
}

}  // namespace quorva::lobby::profile_rules
