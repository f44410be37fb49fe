#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "account/register/IRegisterStateMachine.h"
#include "account/register/views/RegisterView.h"
#include "common/crosscontext/IMainStateMachine.h"
#include "common/crosscontext/IPlayerPrefsService.h"
#include "common/models/SoundModel.h"
#include "common/views/IViewModel.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::account {

// Sends the registration form's item through the machine, shows the reply
// (the server's refusal in ErrorText, success on the panel) and closes the module.
class RegisterViewMediator : public ioc::MediatorFor<RegisterView> {
  public:
    static constexpr std::string_view SUCCESS_TEXT =
        "A activation code was sent. Click the link in your email to activate your account.";

    void inject(ioc::Injector& injector);
    void onRegister() override;

    std::shared_ptr<IRegisterStateMachine> SM;
    std::shared_ptr<common::IViewModel> viewModel;
    std::shared_ptr<common::IMainStateMachine> MSM;
    std::shared_ptr<common::ISoundModel> soundModel;
    std::shared_ptr<common::IPlayerPrefsService> PlayerPrefsService;
};

}  // namespace quorva::account
