/*
 * Plain data objects for signing in, registering, editing a profile, kicking and searching, each
 * listed field by field for the JSON macro. They have no methods and check nothing themselves.
 * Their code fields use the enumerations of ItemCodes.h, and PagingItem is shared with the chat
 * history reply.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/json/Json.h"
#include "protocol/shared/ItemCodes.h"
#include "protocol/shared/UserItem.h"

// Login, registration, profile, kick and search message objects.
namespace quorva::protocol {

// A selectable avatar picture.
struct ImageItem {
    json::Text Name;
    json::Text Slug;
    json::Text Url;
};

struct LoginItem {
    json::Text UserName;
    json::Text Password;
    json::Text AccessToken;
    json::Text RefreshToken;
    json::Text DefaultRoom;
    json::Text GameType;
    bool IsBot = false;
    bool IsActive = false;
    bool IsAutoReconnect = false;
    std::int32_t AutoReconnectTry = 0;
    std::int32_t Game2Play = 0;
    // The login reply's return code in full (266 is not 10).
    std::int16_t ReturnCode = 0;
    json::Text DebugMessage;
    json::Text BuildVersion;
    json::Text ClientKey;
    // Empty braces give number 0, which is a real member in both enumerations: an unset Provider
    // reads as Quorva and an unset Platform as OSXEditor, not as unknown.
    SocialProviderCode Provider{};
    RuntimePlatformCode Platform{};
};

struct RegisterItem {
    json::Text UserName;
    json::Text Email;
    json::Text Password;
    json::Text ConfirmPassword;
    json::Text DeviceUniqueIdentifier;
};

struct PasswordItem {
    json::Text Password_Current;
    json::Text Password_New;
};

struct ProfileItem {
    json::Text Message = std::string();
    json::Text AvatarUrl;
    json::Text AvatarOriginalUrl;
    // GenderCode and VisibleStatusCode number their members from 1, so these start at 0, which
    // names no member; codeText would give "0". The type is written with protocol:: because the
    // field has the same name.
    protocol::GenderCode GenderCode{};
    protocol::VisibleStatusCode VisibleStatusCode{};
};

struct KickItem {
    json::Text UserKey;
    // Starts at 0, which is neither Username (1) nor Ipaddress (2), so a kind has to be set for
    // the item to name one.
    KickTypeCode KickType{};
};

struct UserRoomItem {
    json::Text ModuleId;
    json::Text UserKey;
};

// Paging of list replies.
struct PagingItem {
    std::int32_t total = 0;
    std::int32_t count = 0;
    std::int32_t per_page = 0;
    std::int32_t current_page = 0;
    std::int32_t total_pages = 0;
};

// One type holds both the question (text, page and limit) and the answer (users found and paging).
struct SearchItem {
    json::Text SearchText;
    std::int32_t Page = 0;
    std::int32_t Limit = 50;
    json::List<UserItem> SearchResult;
    // Empty means no paging data is held, as distinct from a present PagingItem whose totals are
    // 0.
    std::optional<protocol::PagingItem> PagingItem;
};

QUORVA_JSON(ImageItem, Name, Slug, Url)
QUORVA_JSON(LoginItem, UserName, Password, AccessToken, RefreshToken, DefaultRoom, GameType, IsBot,
            IsActive, IsAutoReconnect, AutoReconnectTry, Game2Play, ReturnCode, DebugMessage,
            BuildVersion, ClientKey, Provider, Platform)
QUORVA_JSON(RegisterItem, UserName, Email, Password, ConfirmPassword, DeviceUniqueIdentifier)
QUORVA_JSON(PasswordItem, Password_Current, Password_New)
QUORVA_JSON(ProfileItem, Message, AvatarUrl, AvatarOriginalUrl, GenderCode, VisibleStatusCode)
QUORVA_JSON(KickItem, UserKey, KickType)
QUORVA_JSON(UserRoomItem, ModuleId, UserKey)
QUORVA_JSON(PagingItem, total, count, per_page, current_page, total_pages)
QUORVA_JSON(SearchItem, SearchText, Page, Limit, SearchResult, PagingItem)

}  // namespace quorva::protocol
