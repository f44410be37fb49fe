/*
 * Holds an optional user for forwarding and signals each time it is set. inject must run before
 * the setter, which needs the dispatcher.
 */
#pragma once

#include <memory>

#include "platform/ioc/EventDispatcher.h"
#include "platform/ioc/EventKey.h"
#include "platform/ioc/Injector.h"
#include "social/friends/models/IForwardUserModel.h"

namespace quorva::social {

// Setting the user (none included) dispatches "UPDATE_FORWARD_USER" without data.
class ForwardUserModel : public IForwardUserModel {
  public:
    static constexpr ioc::Key<> UPDATE{"UPDATE_FORWARD_USER"};

    void inject(ioc::Injector& injector) { Dispatcher = injector.get<ioc::EventDispatcher>(); }

    const std::optional<protocol::UserItem>& UserItem() const override { return user_; }
    void UserItem(std::optional<protocol::UserItem> user) override {
        // The event carries no user, so listeners have to read UserItem(); storing first lets them
        // see the new value.
        user_ = std::move(user);
        Dispatcher->dispatch(UPDATE);
    }

    std::shared_ptr<ioc::EventDispatcher> Dispatcher;

  private:
    std::optional<protocol::UserItem> user_;
};

}  // namespace quorva::social
