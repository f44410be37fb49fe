#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "account/register/IRegisterStateMachine.h"
#include "account/register/views/RegisterForgetPasswordView.h"
#include "common/crosscontext/IMainStateMachine.h"
#include "common/models/SoundModel.h"
#include "common/views/IViewModel.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::account {

// Sends the forgotten-password form's address through the machine, shows the
// server's answer (a refusal in ErrorText, success on the panel) and closes the module.
class RegisterForgetPasswordMediator : public ioc::MediatorFor<RegisterForgetPasswordView> {
  public:
    void inject(ioc::Injector& injector);
    void onRegister() override;

    std::shared_ptr<IRegisterStateMachine> SM;
    std::shared_ptr<common::IViewModel> viewModel;
    std::shared_ptr<common::IMainStateMachine> MSM;
    std::shared_ptr<common::ISoundModel> soundModel;
};

}  // namespace quorva::account
