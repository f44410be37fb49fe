#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "protocol/shared/UserItem.h"

namespace quorva::account {

// The users module's list of users, keyed by UserKey (exact text); readers
// share the list object.
class IUserModel {
  public:
    static constexpr std::string_view USER_ADD = "user_add";
    static constexpr std::string_view USER_LIST_UPDATE = "user_list_update";
    static constexpr std::string_view USER_UPDATE = "user_update";
    static constexpr std::string_view USER_REMOVE = "user_remove";
    using List = std::vector<protocol::UserItem>;

    virtual ~IUserModel() = default;

    virtual std::shared_ptr<List> Users() const = 0;
    virtual void Users(std::shared_ptr<List> users) = 0;
    // Appends a user whose key is not stored yet and announces "user_add".
    virtual void ADD(const protocol::UserItem& item) = 0;
    // Replaces the list by the given one, first of each key kept, and
    // announces "user_list_update" once.
    virtual void ADD(const List& items) = 0;
    // Announces "user_update" with the stored entry of that key, if any.
    virtual void UPDATE_USER(const protocol::UserItem& item) = 0;
    // Removes every user of that key; announces "user_remove" in any case.
    virtual void REMOVE(const protocol::UserItem& item) = 0;
    // Empties the list without an event.
    virtual void CLEAR() = 0;
};

}  // namespace quorva::account
