/*
 * Holds the requested key and the loaded user, and tells the context when the user changes. The
 * two values are set independently: storing one neither clears nor checks the other.
 */
#pragma once

#include <memory>

#include "account/users/IUserInfoModel.h"
#include "platform/ioc/EventDispatcher.h"
#include "platform/ioc/Injector.h"

namespace quorva::account {

// IUserInfoModel over the context's dispatcher.
class UserInfoModel : public IUserInfoModel {
  public:
    void inject(ioc::Injector& injector) { dispatcher = injector.get<ioc::EventDispatcher>(); }

    const std::optional<std::string>& UserKey() const override { return key_; }
    void UserKey(std::optional<std::string> key) override { key_ = std::move(key); }
    const std::optional<protocol::UserItem>& UserItem() const override { return item_; }
    void UserItem(std::optional<protocol::UserItem> item) override {
        // Stored before the dispatch, so a listener that calls UserItem() already sees the new
        // value.
        item_ = std::move(item);
        // Without an injected dispatcher the item is still stored, just silently.
        if (dispatcher) {
            dispatcher->dispatch(USER_INFO_UPDATE, item_);
        }
    }

    std::shared_ptr<ioc::EventDispatcher> dispatcher;

  private:
    std::optional<std::string> key_;
    std::optional<protocol::UserItem> item_;
};

}  // namespace quorva::account
