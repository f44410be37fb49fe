/*
 * Defines the user, room and friend objects that travel as JSON and the check that readJson runs
 * on a decoded user. The objects form cycles: a user holds friends, and a friend entry holds a
 * sender and a recipient who are users. Lists of types declared ahead break these cycles, and the
 * order of the structs follows from that.
 */
#pragma once

#include <cstdint>
#include <optional>

#include "platform/json/Json.h"
#include "protocol/shared/BankItem.h"
#include "protocol/shared/ItemCodes.h"

// A user as the servers describe it, with the objects it nests: roles,
// avatar, presence on the game servers, the rooms it is in and its friends.
// Rooms and users refer to each other, so they share this header.
namespace quorva::protocol {

struct RoleItem {
    json::Text id;
    json::Text name;
    json::Text slug;
};

struct AvatarItem {
    json::Text AvatarUrl;
    json::Text OriginalUrl;
};

struct GenderTypeItem {
    json::Text Slug;
    json::Text Name;
};

struct VisibleStatusTypeItem {
    json::Text Slug;
    json::Text Name;
};

// Has the same members as RoleItem but is a separate type: room operators use this one, while
// GameUserItem.roomRoles holds RoleItem.
struct RoomRoleItem {
    json::Text id;
    json::Text name;
    json::Text slug;
};

struct RoomOperatorItem {
    json::Text UserId;
    json::Text UserName;
    json::List<RoomRoleItem> Roles;
};

// Declared ahead because GameUserItem and UserItem name them in lists before their definitions.
struct RoomItem;
struct FriendItem;

// A user's presence on the game servers.
struct GameUserItem {
    json::Text Guid;
    json::Text PeerId;
    json::Text Username;
    json::List<RoleItem> roomRoles;
    // RoomItem is still incomplete here and in turn lists GameUserItem, so this has to stay a
    // list; a std::optional or a plain member would need the full type.
    json::List<RoomItem> Rooms;
};

struct UserItem {
    json::Text UserName;
    json::Text GuestName;
    json::Text UserKey;
    json::Text UserMessage;
    json::Text Provider;
    bool isLogin = false;
    bool IsConfirmed = false;
    std::int32_t RaiseDropHand = 0;
    bool IsMc = false;
    // The member has the same name as its type, so the type is qualified with protocol:: to keep
    // the two apart. std::optional needs a complete type, so the structs used this way must be
    // defined above UserItem.
    std::optional<protocol::GenderTypeItem> GenderTypeItem;
    std::optional<protocol::VisibleStatusTypeItem> VisibleStatusTypeItem;
    std::optional<protocol::AvatarItem> AvatarItem;
    std::optional<protocol::BankItem> BankItem;
    std::optional<protocol::GameUserItem> GameUserItem;
    std::optional<protocol::PlayGiftItem> PlayGiftItem;
    json::List<RoleItem> Roles;
    json::List<FriendItem> Friends;
};

struct RoomItem {
    json::Text RoomID;
    json::Text Guid;
    json::Text Name;
    json::Text Description;
    json::Text Key;
    std::int32_t Level = 0;
    std::int32_t GameCount = 0;
    std::int32_t RoomType = 0;
    std::uint8_t RoomMode = 0;
    bool IsPersistence = false;
    bool IsActive = false;
    bool IsPrivate = false;
    bool IsTesting = false;
    std::int32_t UserCount = 0;
    std::int32_t UserMax = 10;
    // Starts at 0, below the starting WithdrawMin of 10, so the two do not form a range until they
    // are filled.
    std::int64_t WithdrawMax = 0;
    std::int64_t WithdrawMin = 10;
    std::optional<json::DateTime> Created;
    std::optional<json::DateTime> Updated;
    json::Text OwnerId;
    json::Text OwnerName;
    json::List<RoomOperatorItem> Operators;
    json::List<protocol::GameUserItem> Users;
};

struct FriendItem {
    json::Text Id;
    FriendStatusCode Status{};
    // Held by value inside the optional, which is why FriendItem has to follow the full definition
    // of UserItem.
    std::optional<UserItem> Sender;
    std::optional<UserItem> Recipient;
    std::optional<json::DateTime> UpdateAt;
    // A new entry starts with this literal text, so a non-empty LastMessage does not prove that a
    // message was received.
    json::Text LastMessage = std::string("Default Message");
    std::int32_t NewMessageCount = 0;
};

// A game of the room list.
struct GameItem {
    json::Text id;
    json::Text name;
    std::int32_t gameType = 0;
    // A 32-bit number here, unlike the bool IsActive of RoomItem.
    std::int32_t isActive = 0;
    json::Text iconUrl;
    json::Text description;
};

// A user whose bank the player cannot hold is refused by protocol::readJson.
inline bool readable(const UserItem& user, std::string* error) {
    // A user without a bank passes. The check covers this user's own bank and does not go into
    // users nested under Friends or GameUserItem. It satisfies CheckedMessage, so
    // readJson<UserItem> drops a decoded user when this returns false.
    return !user.BankItem || readable(*user.BankItem, error);
}

// The lists stand after the last struct, where RoomItem and FriendItem are complete.
QUORVA_JSON(RoleItem, id, name, slug)
QUORVA_JSON(AvatarItem, AvatarUrl, OriginalUrl)
QUORVA_JSON(GenderTypeItem, Slug, Name)
QUORVA_JSON(VisibleStatusTypeItem, Slug, Name)
QUORVA_JSON(RoomRoleItem, id, name, slug)
QUORVA_JSON(RoomOperatorItem, UserId, UserName, Roles)
QUORVA_JSON(GameUserItem, Guid, PeerId, Username, roomRoles, Rooms)
QUORVA_JSON(UserItem, UserName, GuestName, UserKey, UserMessage, Provider, isLogin, IsConfirmed,
            RaiseDropHand, IsMc, GenderTypeItem, VisibleStatusTypeItem, AvatarItem, BankItem,
            GameUserItem, PlayGiftItem, Roles, Friends)
QUORVA_JSON(RoomItem, RoomID, Guid, Name, Description, Key, Level, GameCount, RoomType, RoomMode,
            IsPersistence, IsActive, IsPrivate, IsTesting, UserCount, UserMax, WithdrawMax,
            WithdrawMin, Created, Updated, OwnerId, OwnerName, Operators, Users)
QUORVA_JSON(FriendItem, Id, Status, Sender, Recipient, UpdateAt, LastMessage, NewMessageCount)
QUORVA_JSON(GameItem, id, name, gameType, isActive, iconUrl, description)

}  // namespace quorva::protocol
