#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ioc/EventDispatcher.h"
#include "platform/ioc/EventKey.h"
#include "platform/ioc/Injector.h"
#include "protocol/shared/UserItem.h"

namespace quorva::common {

// The users present in one room, as the room's server describes them. Users
// are told apart by UserKey, compared exactly.
class IRoomUserListModel {
  public:
    virtual ~IRoomUserListModel() = default;

    virtual const std::vector<protocol::UserItem>& Users() const = 0;
    virtual void Users(std::vector<protocol::UserItem> users) = 0;
    // Appends and announces a user not yet present; a present key is left as stored.
    virtual void ADD(const protocol::UserItem& user) = 0;
    // Replaces the first stored user of that key and announces it; absent: nothing.
    virtual void UPDATE_USER(const protocol::UserItem& user) = 0;
    // Removes every user of that key, then announces the given item regardless.
    virtual void REMOVE(const protocol::UserItem& user) = 0;
    // Empties the list without an event.
    virtual void CLEAR() = 0;
    // The first stored user of that key; none when absent.
    virtual const protocol::UserItem* GetUserItem(const std::string& userKey) const = 0;
    virtual std::int32_t UserCount() const = 0;
    virtual void RaiseDropHand(const std::string& userKey, std::int32_t value) = 0;
    virtual void UpdateMc(const std::string& userKey, bool isMc) = 0;
};

class RoomUserListModel : public IRoomUserListModel {
  public:
    static constexpr ioc::Key<protocol::UserItem> ROOM_USER_ADD{"room_user_add"};
    static constexpr ioc::Key<protocol::UserItem> ROOM_USER_UPDATE{"room_user_update"};
    static constexpr ioc::Key<protocol::UserItem> ROOM_USER_REMOVE{"room_user_remove"};

    void inject(ioc::Injector& injector) { dispatcher = injector.get<ioc::EventDispatcher>(); }

    const std::vector<protocol::UserItem>& Users() const override { return users_; }
    void Users(std::vector<protocol::UserItem> users) override { users_ = std::move(users); }
    void ADD(const protocol::UserItem& user) override;
    void UPDATE_USER(const protocol::UserItem& user) override;
    void REMOVE(const protocol::UserItem& user) override;
    void CLEAR() override { users_.clear(); }
    const protocol::UserItem* GetUserItem(const std::string& userKey) const override;
    std::int32_t UserCount() const override { return static_cast<std::int32_t>(users_.size()); }
    void RaiseDropHand(const std::string& userKey, std::int32_t value) override;
    void UpdateMc(const std::string& userKey, bool isMc) override;

    std::shared_ptr<ioc::EventDispatcher> dispatcher;

  private:
    protocol::UserItem* find(const std::string& userKey);
    void announce(const ioc::Key<protocol::UserItem>& key, const protocol::UserItem& user);

    std::vector<protocol::UserItem> users_;
};

}  // namespace quorva::common
