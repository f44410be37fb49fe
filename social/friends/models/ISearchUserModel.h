#pragma once

#include <optional>
#include <string>
#include <vector>

#include "protocol/shared/AccountItems.h"
#include "protocol/shared/UserItem.h"

namespace quorva::social {

// The current user-search result and its paging.
class ISearchUserModel {
  public:
    virtual ~ISearchUserModel() = default;

    virtual const std::string& KeySearch() const = 0;
    virtual void KeySearch(std::string text) = 0;
    virtual std::optional<protocol::UserItem> FirstUserItem() const = 0;
    virtual const std::vector<protocol::UserItem>& Users() const = 0;
    virtual void Users(std::vector<protocol::UserItem> users) = 0;
    virtual protocol::PagingItem& Paging() = 0;
    virtual void Paging(const protocol::PagingItem& paging) = 0;
    // A new result list.
    virtual void Add(const std::vector<protocol::UserItem>& data) = 0;
    // One more page: users already listed are not appended again.
    virtual void AddRange(const std::vector<protocol::UserItem>& data) = 0;
    // Empties the users and zeroes the held paging in place.
    virtual void Clear() = 0;
};

}  // namespace quorva::social
