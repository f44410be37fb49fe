#include "account/register/views/RegisterForgetPasswordMediator.h"

#include "account/register/views/RegisterFormParts.h"
#include "platform/ui/RichText.h"

namespace quorva::account {
namespace {

std::string shown(const ioc::Event& e) {
    const auto* text = e.dataAs<std::string>();
    return ui::escapeRichText(text != nullptr ? *text : std::string());
}

}  // namespace

void RegisterForgetPasswordMediator::inject(ioc::Injector& injector) {
    SM = injector.get<IRegisterStateMachine>();
    viewModel = injector.get<common::IViewModel>();
    MSM = injector.get<common::IMainStateMachine>();
    soundModel = injector.tryGet<common::ISoundModel>();
}

// A refusal goes to ErrorText, in the error colour, so that it is not read as
// the request having gone through; the success panel carries only success.
void RegisterForgetPasswordMediator::onRegister() {
    auto& v = view();
    v.soundModel = soundModel;
    auto& on = v.viewDispatcher();
    listen(on, RegisterForgetPasswordView::CLICK_SEND_PASSWORD_EVENT,
           [this](const std::string& email) { SM->ForgetPasswordWaiting(email); });
    listen(on, RegisterForgetPasswordView::CLICK_CLOSE_EVENT,
           [this] { form::closeModule(dispatcher(), MSM); });
    listen(dispatcher(), fsm::enumName(RegisterTrigger::state_forget_password_error),
           [this](const ioc::Event& e) { view().ErrorMessage(shown(e)); });
    listen(dispatcher(), fsm::enumName(RegisterTrigger::state_forget_password_success),
           [this](const ioc::Event& e) { view().SuccessMessage(shown(e)); });
    v.Init();
}

}  // namespace quorva::account
