/*
 * Holds the current friend entry and announces each time it is set. inject must run before the
 * setter, which dispatches through the injected dispatcher.
 */
#pragma once

#include <memory>

#include "platform/ioc/EventDispatcher.h"
#include "platform/ioc/EventKey.h"
#include "platform/ioc/Injector.h"
#include "social/friends/models/ICurrentFriendModel.h"

namespace quorva::social {

// Setting the entry (none included, no comparison) dispatches
// "CURRENT_FRIEND_UPDATE" with it.
class CurrentFriendModel : public ICurrentFriendModel {
  public:
    static constexpr ioc::Key<common::FriendEntry> UPDATE{"CURRENT_FRIEND_UPDATE"};

    void inject(ioc::Injector& injector) { Dispatcher = injector.get<ioc::EventDispatcher>(); }

    const common::FriendEntry& FriendItem() const override { return entry_; }
    void FriendItem(common::FriendEntry entry) override {
        // The entry is stored before the dispatch, so a listener that calls FriendItem() already
        // gets the new one.
        entry_ = std::move(entry);
        Dispatcher->dispatch(UPDATE, entry_);
    }

    std::shared_ptr<ioc::EventDispatcher> Dispatcher;

  private:
    common::FriendEntry entry_;
};

}  // namespace quorva::social
