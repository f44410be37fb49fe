#pragma once

#include <memory>
#include <string>

#include "account/users/IUsersStateMachine.h"
#include "platform/ioc/EventDispatcher.h"
#include "platform/ioc/Injector.h"

namespace quorva::account {

// Starts in initialize; nothing fires its first trigger at run time. Entering
// a state logs it and dispatches the trigger name the state gives (none for
// ready, waiting, ndie and achievement). Triggers a state does not permit are
// ignored without a line.
class UsersStateMachine : public IUsersStateMachine {
  public:
    UsersStateMachine();

    void inject(ioc::Injector& injector) { Dispatcher = injector.get<ioc::EventDispatcher>(); }

    UsersMachine& States() override { return *states_; }
    void States(std::shared_ptr<UsersMachine> machine) override { states_ = std::move(machine); }
    void StateFire(UsersTrigger trigger) override;
    // Fires action_show_user_info with the key (no state permits it).
    void ShowUserInfo(const std::string& userKey);
    // Dispatches "state_achievement" with the key.
    void ShowAchievement(const std::string& userKey);

    std::shared_ptr<ioc::EventDispatcher> Dispatcher;

  private:
    void Entered(const fsm::Transition<UsersStates, UsersTrigger>& transition);

    std::shared_ptr<UsersMachine> states_;
    fsm::TriggerWithParameter<UsersTrigger, std::string> _showUserInfoTrigger{
        UsersTrigger::action_show_user_info};
};

}  // namespace quorva::account
