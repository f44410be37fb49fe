#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "account/register/IRegisterStateMachine.h"
#include "account/register/views/RegisterViewController.h"
#include "common/views/IViewModel.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::account {

// Adds and removes the module's screens as its machine moves (it reads the
// state from the machine), and opens the flow once attached. A request that
// gets no answer within WAIT_LIMIT seconds ends through its error trigger.
class RegisterViewControllerMediator : public ioc::MediatorFor<RegisterViewController> {
  public:
    struct Step {
        bool add;
        std::string_view name;
    };

    static constexpr double WAIT_LIMIT = 20.0;
    static constexpr std::string_view NO_ANSWER = "No answer from the server, try again.";

    void inject(ioc::Injector& injector) {
        SM = injector.get<IRegisterStateMachine>();
        viewModel = injector.get<common::IViewModel>();
    }
    void onRegister() override;
    void StateChange();

    // The screen changes of a state, in order.
    static std::vector<Step> StepsOf(RegisterStates state);

    std::shared_ptr<IRegisterStateMachine> SM;
    std::shared_ptr<common::IViewModel> viewModel;

  private:
    void watchWait(RegisterStates state);
};

}  // namespace quorva::account
