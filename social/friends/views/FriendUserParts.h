#pragma once

#include <optional>
#include <string>

#include "protocol/shared/UserItem.h"

namespace quorva::social::friend_user {

// The parts of a user the friends screens show; a missing part counts as empty.
std::string genderSlug(const protocol::UserItem& user);
std::string statusSlug(const protocol::UserItem& user);
std::string avatarUrl(const protocol::UserItem& user);
// The achievement picture's path below the image base; none without a bank,
// an achievement or a usable address (empty or "null").
std::optional<std::string> achievementUrl(const protocol::UserItem& user);
// The name as mark-up: escaped, and red for an administrator or operator.
std::string markedName(const protocol::UserItem& user);

}  // namespace quorva::social::friend_user
