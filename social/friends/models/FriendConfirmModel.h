/*
 * Holds the user and type text for a confirm dialog; each setter replaces the held value without
 * telling anyone, and readers must handle an absent user and an empty type before the first set.
 */
#pragma once

#include "social/friends/models/IFriendConfirmModel.h"

namespace quorva::social {

// Plain properties; no events.
class FriendConfirmModel : public IFriendConfirmModel {
  public:
    const std::optional<protocol::UserItem>& UserItem() const override { return user_; }
    void UserItem(std::optional<protocol::UserItem> user) override { user_ = std::move(user); }
    const std::string& ConfirmType() const override { return type_; }
    void ConfirmType(std::string type) override { type_ = std::move(type); }

  private:
    std::optional<protocol::UserItem> user_;
    std::string type_;
};

}  // namespace quorva::social
