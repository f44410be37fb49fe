#include "account/register/views/RegisterActivationCodeMediator.h"

#include "account/register/views/RegisterFormParts.h"
#include "platform/ui/RichText.h"

namespace quorva::account {
namespace {

std::string shown(const ioc::Event& e) {
    const auto* text = e.dataAs<std::string>();
    return ui::escapeRichText(text != nullptr ? *text : std::string());
}

}  // namespace

void RegisterActivationCodeMediator::inject(ioc::Injector& injector) {
    SM = injector.get<IRegisterStateMachine>();
    viewModel = injector.get<common::IViewModel>();
    MSM = injector.get<common::IMainStateMachine>();
    soundModel = injector.tryGet<common::ISoundModel>();
}

// A refusal goes to ErrorText, in the error colour, so that it is not read as
// the request having gone through; the success panel carries only success.
void RegisterActivationCodeMediator::onRegister() {
    auto& v = view();
    v.soundModel = soundModel;
    auto& on = v.viewDispatcher();
    listen(on, RegisterActivationCodeView::CLICK_RESEND_ACTIVATION_CODE_EVENT,
           [this](const std::string& email) { SM->ActivationCodeWaiting(email); });
    listen(on, RegisterActivationCodeView::CLICK_CLOSE_EVENT,
           [this] { form::closeModule(dispatcher(), MSM); });
    listen(dispatcher(), fsm::enumName(RegisterTrigger::state_activation_code_error),
           [this](const ioc::Event& e) { view().ErrorMessage(shown(e)); });
    listen(dispatcher(), fsm::enumName(RegisterTrigger::state_activation_code_success),
           [this](const ioc::Event& e) { view().SuccessMessage(shown(e)); });
    v.Init();
}

}  // namespace quorva::account
