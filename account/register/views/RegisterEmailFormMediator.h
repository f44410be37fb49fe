#pragma once

#include <memory>
#include <string>

#include "account/register/IRegisterStateMachine.h"
#include "account/register/RegisterStates.h"
#include "account/register/views/RegisterFormParts.h"
#include "common/crosscontext/IMainStateMachine.h"
#include "common/models/SoundModel.h"
#include "common/views/IViewModel.h"
#include "platform/fsm/EnumNames.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"
#include "platform/ui/RichText.h"

namespace quorva::account {

// Sends an address form's address through the machine (`Derived::Send`), shows
// the server's answer (a refusal in ErrorText on `Derived::ERROR_TRIGGER`,
// success on the panel on `Derived::SUCCESS_TRIGGER`) and closes the module.
template <class Derived, class View>
class RegisterEmailFormMediator : public ioc::MediatorFor<View> {
  public:
    void inject(ioc::Injector& injector) {
        SM = injector.get<IRegisterStateMachine>();
        viewModel = injector.get<common::IViewModel>();
        MSM = injector.get<common::IMainStateMachine>();
        soundModel = injector.tryGet<common::ISoundModel>();
    }

    // A refusal goes to ErrorText, in the error colour, so that it is not read as
    // the request having gone through; the success panel carries only success.
    void onRegister() override {
        auto& v = this->view();
        v.soundModel = soundModel;
        auto& on = v.viewDispatcher();
        this->listen(on, View::SEND_EVENT, [this](const std::string& email) {
            static_cast<Derived&>(*this).Send(email);
        });
        this->listen(on, View::CLICK_CLOSE_EVENT,
                     [this] { form::closeModule(this->dispatcher(), MSM); });
        this->listen(this->dispatcher(), fsm::enumName(Derived::ERROR_TRIGGER),
                     [this](const ioc::Event& e) { this->view().ErrorMessage(shown(e)); });
        this->listen(this->dispatcher(), fsm::enumName(Derived::SUCCESS_TRIGGER),
                     [this](const ioc::Event& e) { this->view().SuccessMessage(shown(e)); });
        v.Init();
    }

    std::shared_ptr<IRegisterStateMachine> SM;
    std::shared_ptr<common::IViewModel> viewModel;
    std::shared_ptr<common::IMainStateMachine> MSM;
    std::shared_ptr<common::ISoundModel> soundModel;

  private:
    static std::string shown(const ioc::Event& e) {
        const auto* text = e.dataAs<std::string>();
        return ui::escapeRichText(text != nullptr ? *text : std::string());
    }
};

}  // namespace quorva::account
