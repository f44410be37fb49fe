/*
 * Defines the code enumerations that the shared message objects use, each as a list macro that
 * QUORVA_CODE_TABLE turns into a 32-bit scoped enumeration and a name table. The lookups of
 * CodeTable.h walk that table in list order, which matters where numbers repeat: 18 gives the name
 * MetroPlayerX86, though codeFromName also accepts WSAPlayerX86. Some lists start at 1, so a field
 * initialised with empty braces holds 0 and names no member there, as with GenderCode or
 * KickTypeCode.
 */
#pragma once

#include "protocol/shared/CodeTable.h"

namespace quorva::protocol {

// The list is expanded twice, so each name and number is written just once. For Gift, the first
// pass gives the enumerator Gift = 4 and the second gives a table entry with the text "Gift" and
// the value 4. The numbers are explicit, so moving a row does not renumber the others, while
// renaming a row also changes the text used by the name lookups. Each line except the last has to
// end in a backslash, with no space after it, or the macro stops there.
#define QUORVA_CHAT_TYPE_CODE(X) \
    X(Private, 0)                \
    X(Room, 1)                   \
    X(Public, 2)                 \
    X(Text, 3)                   \
    X(Gift, 4)                   \
    X(Icon, 5)                   \
    X(InteractionIcon, 6)        \
    X(System, 7)                 \
    X(RichText, 8)
// The fixed underlying type lets a number without a member be cast to the enumeration and keep its
// value: for 9, codeName is empty, codeText gives "9" and isMember is false. Check with isMember
// before relying on a received number. The macro specialises CodeTable, so it has to be used
// inside quorva::protocol and once for each enumeration. It supplies its own closing semicolon, so
// none follows the call.
QUORVA_CODE_TABLE(ChatTypeCode, std::int32_t, QUORVA_CHAT_TYPE_CODE)

#define QUORVA_SOCIAL_PROVIDER_CODE(X) \
    X(Quorva, 0)                       \
    X(QuorvaGuest, 1)                  \
    X(Google, 2)                       \
    X(Facebook, 3)                     \
    X(Apple, 4)
QUORVA_CODE_TABLE(SocialProviderCode, std::int32_t, QUORVA_SOCIAL_PROVIDER_CODE)

// Running platforms; several names share a number (the first is the one
// codeName gives).
#define QUORVA_RUNTIME_PLATFORM_CODE(X) \
    X(OSXEditor, 0)                     \
    X(OSXPlayer, 1)                     \
    X(WindowsPlayer, 2)                 \
    X(OSXWebPlayer, 3)                  \
    X(OSXDashboardPlayer, 4)            \
    X(WindowsWebPlayer, 5)              \
    X(WindowsEditor, 7)                 \
    X(IPhonePlayer, 8)                  \
    X(PS3, 9)                           \
    X(XBOX360, 10)                      \
    X(Android, 11)                      \
    X(NaCl, 12)                         \
    X(LinuxPlayer, 13)                  \
    X(FlashPlayer, 15)                  \
    X(LinuxEditor, 16)                  \
    X(WebGLPlayer, 17)                  \
    X(MetroPlayerX86, 18)               \
    X(WSAPlayerX86, 18)                 \
    X(MetroPlayerX64, 19)               \
    X(WSAPlayerX64, 19)                 \
    X(MetroPlayerARM, 20)               \
    X(WSAPlayerARM, 20)                 \
    X(WP8Player, 21)                    \
    X(BB10Player, 22)                   \
    X(BlackBerryPlayer, 22)             \
    X(TizenPlayer, 23)                  \
    X(PSP2, 24)                         \
    X(PS4, 25)                          \
    X(PSM, 26)                          \
    X(XboxOne, 27)                      \
    X(SamsungTVPlayer, 28)              \
    X(WiiU, 30)                         \
    X(tvOS, 31)                         \
    X(Switch, 32)                       \
    X(Lumin, 33)                        \
    X(BJM, 34)                          \
    X(WindowConsole, 35)
QUORVA_CODE_TABLE(RuntimePlatformCode, std::int32_t, QUORVA_RUNTIME_PLATFORM_CODE)

#define QUORVA_PLATFORM_CODE(X) \
    X(Webgl, 0)                 \
    X(Mobile, 1)
QUORVA_CODE_TABLE(PlatformCode, std::int32_t, QUORVA_PLATFORM_CODE)

#define QUORVA_LAYOUT_DIRECTION_CODE(X) \
    X(None, 0)                          \
    X(TopPanel, 1)                      \
    X(BottomPanel, 2)                   \
    X(LeftPanel, 3)                     \
    X(RightPanel, 4)                    \
    X(CenterPanel, 5)                   \
    X(CenterTop, 6)                     \
    X(All, 7)
QUORVA_CODE_TABLE(LayoutDirectionCode, std::int32_t, QUORVA_LAYOUT_DIRECTION_CODE)

#define QUORVA_MODULE_TYPE(X) \
    X(Module, 0)              \
    X(RoomModule, 1)
QUORVA_CODE_TABLE(ModuleType, std::int32_t, QUORVA_MODULE_TYPE)

#define QUORVA_GENDER_CODE(X) \
    X(None, 1)                \
    X(Male, 2)                \
    X(Female, 3)
QUORVA_CODE_TABLE(GenderCode, std::int32_t, QUORVA_GENDER_CODE)

#define QUORVA_VISIBLE_STATUS_CODE(X) \
    X(Active, 1)                      \
    X(Away, 2)
QUORVA_CODE_TABLE(VisibleStatusCode, std::int32_t, QUORVA_VISIBLE_STATUS_CODE)

#define QUORVA_FRIEND_STATUS_CODE(X) \
    X(PENDING, 0)                    \
    X(ACCEPTED, 1)                   \
    X(DENIED, 2)                     \
    X(BLOCKED, 3)
QUORVA_CODE_TABLE(FriendStatusCode, std::int32_t, QUORVA_FRIEND_STATUS_CODE)

#define QUORVA_KICK_TYPE_CODE(X) \
    X(Username, 1)               \
    X(Ipaddress, 2)
QUORVA_CODE_TABLE(KickTypeCode, std::int32_t, QUORVA_KICK_TYPE_CODE)

#define QUORVA_CURRENCY_CODE(X) \
    X(Money, 1)                 \
    X(Gem, 2)                   \
    X(Coin, 3)
QUORVA_CODE_TABLE(CurrencyCode, std::int32_t, QUORVA_CURRENCY_CODE)

// PurchaseItem.Store carries the member's name.
#define QUORVA_STORE_CODE(X) \
    X(GooglePlay, 1)         \
    X(AppleAppStore, 2)      \
    X(Paypal, 3)             \
    X(QuorvaStore, 4)
QUORVA_CODE_TABLE(StoreCode, std::int32_t, QUORVA_STORE_CODE)

#define QUORVA_PRODUCT_CAT_CODE(X) \
    X(Coin, 1)                     \
    X(Gem, 2)                      \
    X(Global_Gift, 3)              \
    X(Room_Gift, 4)                \
    X(Private_Gift, 5)             \
    X(Server_Gift, 6)
QUORVA_CODE_TABLE(ProductCatCode, std::int32_t, QUORVA_PRODUCT_CAT_CODE)

// PlayGiftItem.RecipientType carries the member's name.
#define QUORVA_RECIPIENT_TYPE_CODE(X) \
    X(All, 0)                         \
    X(Private, 1)
QUORVA_CODE_TABLE(RecipientTypeCode, std::int32_t, QUORVA_RECIPIENT_TYPE_CODE)

}  // namespace quorva::protocol
