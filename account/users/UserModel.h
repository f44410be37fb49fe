/*
 * Keeps the user list behind a shared pointer that Users() hands out, so callers work on the same
 * object as the model.
 */
#pragma once

#include <memory>

#include "account/users/IUserModel.h"
#include "platform/ioc/EventDispatcher.h"
#include "platform/ioc/Injector.h"

namespace quorva::account {

// IUserModel over the context's dispatcher.
class UserModel : public IUserModel {
  public:
    void inject(ioc::Injector& injector) { dispatcher = injector.get<ioc::EventDispatcher>(); }

    std::shared_ptr<List> Users() const override { return users_; }
    void Users(std::shared_ptr<List> users) override {
        // Null becomes an empty list, because the other methods dereference users_ unchecked.
        // Earlier holders keep the old list object, and no event is raised.
        users_ = users ? std::move(users) : std::make_shared<List>();
    }
    void ADD(const protocol::UserItem& item) override;
    void ADD(const List& items) override;
    void UPDATE_USER(const protocol::UserItem& item) override;
    void REMOVE(const protocol::UserItem& item) override;
    void CLEAR() override { users_->clear(); }

    std::shared_ptr<ioc::EventDispatcher> dispatcher;

  private:
    bool holds(const protocol::UserItem& item) const;
    // The default empty data makes an event without a payload, as the list update uses.
    void announce(std::string_view key, std::any data = {}) const;

    std::shared_ptr<List> users_ = std::make_shared<List>();
};

}  // namespace quorva::account
