/*
 * Holds the tournament's users in the order given and announces each new list by name, without the
 * users as payload. Since Add drops null entries, readers of UserList need no null test of their
 * own.
 */
#pragma once

#include <memory>
#include <string_view>

#include "games/dice/models/IDiceTourUserListModel.h"
#include "platform/ioc/EventDispatcher.h"
#include "platform/ioc/Injector.h"

namespace quorva::games::dice {

// Starts empty; missing entries of a given list are skipped.
class DiceTourUserListModel : public IDiceTourUserListModel {
  public:
    static constexpr std::string_view UPDATE = "dice_tour_user_list_update";

    void inject(ioc::Injector& injector) { dispatcher = injector.get<ioc::EventDispatcher>(); }

    // The reference follows the model: the next Add changes what it shows.
    const std::vector<std::shared_ptr<DiceUserItem>>& UserList() const override { return _users; }
    void Add(std::vector<std::shared_ptr<DiceUserItem>> users) override;

    std::shared_ptr<ioc::EventDispatcher> dispatcher;

  private:
    std::vector<std::shared_ptr<DiceUserItem>> _users;
};

}  // namespace quorva::games::dice
