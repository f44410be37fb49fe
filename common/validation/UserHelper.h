#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/shared/UserItem.h"

namespace quorva::common {

// Questions about a user (roles, guest sign-in, rooms, level) and the checks
// of typed user names, room names and passwords. Stateless.
class UserHelper {
  public:
    // The longest user name ValidateUsername accepts, in characters.
    static constexpr std::size_t kUsernameMaxLength = 16;

    static bool isAdmin(const protocol::UserItem& user);
    static bool isUser(const protocol::UserItem& user);
    static bool isOperator(const protocol::UserItem& user);
    static bool isGuest(const protocol::UserItem& user);
    // Provider is exactly "QuorvaGuest".
    static bool isLoginAsGuest(const protocol::UserItem& user);

    // The rooms of the user's game presence; null without one.
    static const std::vector<protocol::RoomItem>* Where(const protocol::UserItem& user);
    // The first of those rooms; null when there is none.
    static const protocol::RoomItem* Room(const protocol::UserItem& user);
    static const protocol::BankItem* Bank(const protocol::UserItem& user);
    static const protocol::AchievementItem* Achievement(const protocol::UserItem& user);
    static const protocol::GenderTypeItem* Gender(const protocol::UserItem& user);
    static const protocol::VisibleStatusTypeItem* VisibleStatus(const protocol::UserItem& user);
    static const protocol::AvatarItem* Avatar(const protocol::UserItem& user);

    // floor(floor(sqrt(100 xp + 625) + 25) / 50); negative points count as 0
    // and 100 xp saturates.
    static std::int32_t Level(std::int64_t xp);

    // None counts as the empty text. `message` is empty on success.
    static bool ValidateUsername(std::optional<std::string_view> name, std::string& message);
    static bool ValidateRoomName(std::optional<std::string_view> name);
    static bool ValidatePassword(std::optional<std::string_view> password, std::string& message);
};

}  // namespace quorva::common
