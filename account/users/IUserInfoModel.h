#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/ioc/EventKey.h"
#include "protocol/shared/UserItem.h"

namespace quorva::account {

// The user whose info the users pop-up shows.
class IUserInfoModel {
  public:
    static constexpr ioc::Key<std::optional<protocol::UserItem>> USER_INFO_UPDATE{
        "user_info_update"};

    virtual ~IUserInfoModel() = default;

    virtual const std::optional<std::string>& UserKey() const = 0;
    // Raises no event.
    virtual void UserKey(std::optional<std::string> key) = 0;
    virtual const std::optional<protocol::UserItem>& UserItem() const = 0;
    // Stores the item, then announces "user_info_update" with it (also when none).
    virtual void UserItem(std::optional<protocol::UserItem> item) = 0;
};

}  // namespace quorva::account
