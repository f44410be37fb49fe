/*
 * Defines the number tables for server kinds, operations and events, plus the return code of a
 * successful reply. Each table is one X-macro list given to QUORVA_CODE_TABLE, so a name and its
 * number are kept together. A number has a meaning only within its table: 64 is
 * DenyAllFriendRequest among the client operations and RoomJoin among the room operations. Names
 * repeat as well: RoomList is server kind 31, client operation 78 and room-list operation 66. Code
 * that handles a received number must therefore know which server or module it belongs to before
 * it picks a table.
 */
#pragma once

#include "protocol/shared/CodeTable.h"

namespace quorva::protocol {

// Kinds of server, of module and of game room.
#define QUORVA_SERVER_TYPE_CODE(X) \
    X(Subserver, 0)                \
    X(Proxy, 1)                    \
    X(Main, 3)                     \
    X(Dice, 4)                     \
    X(TienLen, 5)                  \
    X(SlotMachine, 6)              \
    X(Sicbo, 7)                    \
    X(TexasHoldem, 8)              \
    X(VideoChat, 9)                \
    X(PrivateChat, 10)             \
    X(ServerToServer, 20)          \
    X(Admin, 30)                   \
    X(RoomList, 31)                \
    X(Bank, 32)                    \
    X(UserDisplay, 33)             \
    X(Inventory, 34)               \
    X(Friend, 35)                  \
    X(Social, 36)                  \
    X(Users, 37)                   \
    X(SearchUser, 38)              \
    X(Bonus, 39)                   \
    X(Shop, 40)                    \
    X(Uploader, 41)                \
    X(Register, 42)
// The tables use 32-bit enumerations, but RequestBuilder casts an operation to one byte, so an
// operation number must stay within 0 to 255; 256 would go out as 0. A server kind travels as a
// parameter under key 0 instead, in 8 or 32 bits. The room operations and the room-list operations
// share the range 60 to 79 without using the same number twice, while both overlap the client
// operations. The event numbers, 86 to 91 for rooms and from 202 for the lobby, lie above these
// operations. Keep to those gaps when adding a code.
QUORVA_CODE_TABLE(ServerTypeCode, std::int32_t, QUORVA_SERVER_TYPE_CODE)

// Operations and events of the main server and the module servers.
#define QUORVA_CLIENT_OPERATION_CODE(X) \
    X(Login, 30)                        \
    X(Logout, 31)                       \
    X(Disconnected, 32)                 \
    X(Connected, 33)                    \
    X(UserInfo, 34)                     \
    X(BankItem, 35)                     \
    X(BankStatus, 36)                   \
    X(BankTransfer, 37)                 \
    X(PublicChat, 38)                   \
    X(Chat, 39)                         \
    X(UserList, 40)                     \
    X(UserRoomList, 41)                 \
    X(SubServerDisconnected, 42)        \
    X(Config, 43)                       \
    X(Connecting, 44)                   \
    X(UpdateUsername, 45)               \
    X(SearchUser, 46)                   \
    X(GameList, 47)                     \
    X(BonusStatus, 48)                  \
    X(BonusSpin, 49)                    \
    X(ShopStatus, 50)                   \
    X(PaypalPayment, 51)                \
    X(InternalPurchase, 52)             \
    X(Message, 53)                      \
    X(PrivateChat, 54)                  \
    X(FriendList, 55)                   \
    X(SendFriendRequest, 56)            \
    X(DenyFriendRequest, 57)            \
    X(AcceptFriendRequest, 58)          \
    X(BlockFriend, 59)                  \
    X(UnBlockFriend, 60)                \
    X(UnFriend, 61)                     \
    X(PrivateChatList, 62)              \
    X(PrivateDeleteChatList, 63)        \
    X(DenyAllFriendRequest, 64)         \
    X(KickUser, 65)                     \
    X(BanUser, 66)                      \
    X(UpdateUserProfile, 67)            \
    X(PlayGift, 68)                     \
    X(UserLogList, 69)                  \
    X(UploadAvatar, 70)                 \
    X(RegisterUser, 71)                 \
    X(ForgetPassword, 72)               \
    X(ResendActivationCode, 73)         \
    X(UpdatePassword, 74)               \
    X(UserCoin, 75)                     \
    X(Report, 76)                       \
    X(QuickMessage, 77)                 \
    X(RoomList, 78)                     \
    X(Invite, 79)
QUORVA_CODE_TABLE(ClientOperationCode, std::int32_t, QUORVA_CLIENT_OPERATION_CODE)

// Room-level operations every room context uses with its game server.
#define QUORVA_ROOM_OPERATION_CODE(X) \
    X(RoomJoinRequest, 63)            \
    X(RoomJoin, 64)                   \
    X(RoomLeave, 65)                  \
    X(RoomUserList, 69)               \
    X(RoomStatus, 70)                 \
    X(RoomBuyIn, 71)                  \
    X(RoomBuyInRequest, 72)           \
    X(RoomChat, 76)                   \
    X(RoomUpdate, 79)
QUORVA_CODE_TABLE(RoomOperationCode, std::int32_t, QUORVA_ROOM_OPERATION_CODE)

// Operations of the room-list module with its server.
#define QUORVA_ROOM_LIST_OPERATION_CODE(X) \
    X(CreateRoom, 60)                      \
    X(RoomRemove, 61)                      \
    X(RoomRemoveAll, 62)                   \
    X(RoomList, 66)                        \
    X(RoomJoinSmart, 77)
QUORVA_CODE_TABLE(RoomListOperationCode, std::int32_t, QUORVA_ROOM_LIST_OPERATION_CODE)

// Room-level events.
#define QUORVA_ROOM_EVENT_CODE(X) \
    X(RoomUserJoin, 86)           \
    X(RoomUserLeave, 87)          \
    X(RoomChat, 89)               \
    X(RoomUserUpdate, 90)         \
    X(RoomUpdate, 91)
QUORVA_CODE_TABLE(RoomEventCode, std::int32_t, QUORVA_ROOM_EVENT_CODE)

// Events the lobby server pushes to the modules and the main context.
#define QUORVA_LOBBY_EVENT_CODE(X) \
    X(PrivateChat, 202)            \
    X(SendFriendRequest, 203)      \
    X(DenyFriendRequest, 204)      \
    X(AcceptFriendRequest, 205)    \
    X(UnFriend, 206)               \
    X(BlockFriend, 207)            \
    X(UnBlockFriend, 208)          \
    X(Transfer, 209)               \
    X(UpdateFriend, 210)           \
    X(PlayGift, 211)               \
    X(GlobalChat, 212)             \
    X(InviteGlobal, 213)
QUORVA_CODE_TABLE(LobbyEventCode, std::int32_t, QUORVA_LOBBY_EVENT_CODE)

// A reply's return code when the request succeeded; any other is a refusal.
inline constexpr std::int16_t RETURN_OK = 0;

}  // namespace quorva::protocol
