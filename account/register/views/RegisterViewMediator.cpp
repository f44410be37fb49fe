/*
 * Connects the registration form to the state machine in both directions. The form's events become
 * machine calls or close the module, and the outcomes come back as dispatcher events named after
 * the error and success triggers, which end as messages on the view.
 */
#include "account/register/views/RegisterViewMediator.h"

#include "account/register/views/RegisterFormParts.h"
#include "platform/ui/RichText.h"

namespace quorva::account {

void RegisterViewMediator::inject(ioc::Injector& injector) {
    SM = injector.get<IRegisterStateMachine>();
    viewModel = injector.get<common::IViewModel>();
    MSM = injector.get<common::IMainStateMachine>();
    soundModel = injector.tryGet<common::ISoundModel>();
    PlayerPrefsService = injector.tryGet<common::IPlayerPrefsService>();
}

void RegisterViewMediator::onRegister() {
    auto& v = view();
    v.soundModel = soundModel;
    v.PlayerPrefsService = PlayerPrefsService;
    auto& on = v.viewDispatcher();
    listen(on, RegisterView::CLICK_REGISTER_EVENT,
           [this](const protocol::RegisterItem& item) { SM->RegisterUserWaiting(item); });
    listen(on, RegisterView::CLICK_RESEND_ACTIVATION_CODE_EVENT,
           [this] { SM->StateFire(RegisterTrigger::state_activation_code); });
    listen(on, RegisterView::CLICK_CLOSE_EVENT, [this] { form::closeModule(dispatcher(), MSM); });
    // An event without a string payload shows an empty message. A string is escaped first, so
    // markup inside it isn't taken as formatting.
    listen(dispatcher(), fsm::enumName(RegisterTrigger::state_register_error),
           [this](const ioc::Event& e) {
               const auto* text = e.dataAs<std::string>();
               view().ErrorMessage(ui::escapeRichText(text != nullptr ? *text : std::string()));
           });
    listen(dispatcher(), fsm::enumName(RegisterTrigger::state_register_success),
           [this] { view().SuccessMessage(std::string(SUCCESS_TEXT)); });
    // Runs last, when the view has its sound model and preferences and the listeners are in place,
    // so nothing Init dispatches is missed.
    v.Init();
}

}  // namespace quorva::account
