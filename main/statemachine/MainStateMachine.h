#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "common/crosscontext/IMainStateMachine.h"
#include "platform/ioc/EventDispatcher.h"
#include "platform/ioc/Injector.h"

namespace quorva::main {

// The application's life cycle. It does no work of its own: entering a state
// announces it ("action_state_change" with the state) and then names the
// state's work by dispatching the trigger named like the state; the command
// bound to that name does the work and fires the next trigger.
class MainStateMachine : public common::IMainStateMachine {
  public:
    // Starts in initialize without running any entry action.
    MainStateMachine();
    // Starts in `initial`; for tests that begin part-way along the road.
    explicit MainStateMachine(common::MainStates initial);

    void inject(ioc::Injector& injector) { dispatcher = injector.get<ioc::EventDispatcher>(); }

    common::MainMachine& States() override { return _states; }
    const common::MainMachine& States() const override { return _states; }
    void ActionFire(common::MainTrigger trigger) override;
    void StateFire(common::MainTrigger trigger) override;
    void LoadContext(const common::LoadModuleItem& item) override;
    void UpdateUserName(const std::string& username) override;
    void UpdatePassword(const protocol::PasswordItem& item) override;
    void GetUserProfile(const std::string& userKey) override;
    void GetUserCoin(const std::string& userKey) override;
    bool IsState(common::MainStates state) const override { return _states.isInState(state); }
    void LoadRegisterUserModule(const std::string& defaultValue) override;

    std::shared_ptr<ioc::EventDispatcher> dispatcher;  // the main context's

  private:
    using Transition = common::MainMachine::TransitionType;

    void configure();
    void logEntry(common::MainStates entered) const;
    void stateChanged(const Transition& transition);
    void stateWaits(const Transition& transition);
    // Announces `entered`, then dispatches `work` with `data`, unless a
    // transition nested in the announcement has left the state or announced
    // a state of its own.
    void announce(common::MainStates entered, ioc::EventKeyView work, std::any data);
    void dispatch(ioc::EventKeyView key, std::any data = {});
    std::string current() const;

    void OnLogin();
    void OnLoadModule(const common::LoadModuleItem& item);
    void OnLoadDefaultModule();
    void OnLoadRegisterUserModule(const std::string& defaultValue);
    void OnUpdateUserName(const std::string& username);
    void OnActionUserProfile(const std::string& userKey);
    void OnActionUserCoin(const std::string& userKey);
    void OnActionUpdatePassword(const protocol::PasswordItem& item);
    void OnUserLog();
    void OnActionDisconnect();

    common::MainMachine _states;
    fsm::TriggerWithParameter<common::MainTrigger, common::LoadModuleItem> _loadModuleTrigger{
        common::MainTrigger::action_load_context};
    fsm::TriggerWithParameter<common::MainTrigger, std::string> _updateUserNameWaitingTrigger{
        common::MainTrigger::state_update_username_waiting};
    fsm::TriggerWithParameter<common::MainTrigger, std::string> _getUserProfileTrigger{
        common::MainTrigger::action_user_info};
    fsm::TriggerWithParameter<common::MainTrigger, std::string> _getUserCoinTrigger{
        common::MainTrigger::action_user_coin};
    fsm::TriggerWithParameter<common::MainTrigger, std::string> _loadRegisterModuleTrigger{
        common::MainTrigger::state_register};
    fsm::TriggerWithParameter<common::MainTrigger, protocol::PasswordItem> _updatePasswordTrigger{
        common::MainTrigger::action_update_password};
    std::uint64_t announcements_ = 0;
};

}  // namespace quorva::main
