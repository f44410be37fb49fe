#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/crosscontext/IMainStateMachine.h"

namespace quorva::testing {

// The application's state machine as a note of what was asked of it: the
// triggers fired and the contexts loaded. Its state moves only by setState.
class FakeMainMachine : public common::IMainStateMachine {
  public:
    explicit FakeMainMachine(common::MainStates initial = common::MainStates::ready)
        : machine(std::make_unique<common::MainMachine>(initial)) {}

    std::vector<common::LoadModuleItem> loads;
    std::vector<common::MainTrigger> fired;
    std::unique_ptr<common::MainMachine> machine;

    void setState(common::MainStates state) {
        machine = std::make_unique<common::MainMachine>(state);
    }
    common::MainMachine& States() override { return *machine; }
    const common::MainMachine& States() const override { return *machine; }
    void ActionFire(common::MainTrigger t) override { fired.push_back(t); }
    void StateFire(common::MainTrigger t) override { fired.push_back(t); }
    void LoadContext(const common::LoadModuleItem& item) override { loads.push_back(item); }
    void UpdateUserName(const std::string&) override {}
    void UpdatePassword(const protocol::PasswordItem&) override {}
    void GetUserProfile(const std::string&) override {}
    void GetUserCoin(const std::string&) override {}
    bool IsState(common::MainStates state) const override { return machine->isInState(state); }
    void LoadRegisterUserModule(const std::string&) override {}
};

}  // namespace quorva::testing
