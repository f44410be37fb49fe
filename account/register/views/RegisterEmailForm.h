#pragma once

#include <memory>
#include <string>

#include "account/register/views/RegisterFormParts.h"
#include "common/context/MediatedView.h"
#include "common/models/SoundModel.h"
#include "common/validation/EmailHelper.h"
#include "platform/engine/Ref.h"
#include "platform/ioc/EventKey.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"

namespace quorva::account {

// A form of one address field, a send button and a success panel: the typed
// address is checked and raised with the form's `Derived::SEND_EVENT`; Return
// sends. The outcome shows on the success panel, a refusal in ErrorText.
template <class Derived>
class RegisterEmailForm : public common::CloneableView<Derived> {
  public:
    static constexpr ioc::Key<> CLICK_CLOSE_EVENT{"CLICK_CLOSE_EVENT"};

    void OnClose() {
        form::playClick(soundModel);
        this->viewDispatcher().dispatch(CLICK_CLOSE_EVENT);
    }
    void SuccessMessage(const std::string& successMessage) {
        form::success(SuccessText, successPanel, successMessage);
    }
    void ErrorMessage(const std::string& errorMessage) { form::setText(ErrorText, errorMessage); }

    void onUpdate() override {
        const ui::EventSystem* events = ui::EventSystem::current();
        if (events != nullptr && events->keyDownThisFrame(ui::Key::Return)) {
            Send();
        }
    }

    engine::Ref<ui::Button> CloseButton;    // optional
    engine::Ref<ui::Button> CloseButton_2;  // optional
    engine::Ref<ui::InputField> EmailText;
    engine::Ref<ui::Text> ErrorText;
    engine::Ref<engine::GameObject> successPanel;
    engine::Ref<ui::Text> SuccessText;

    // Handed over by the mediator.
    std::shared_ptr<common::ISoundModel> soundModel;

  protected:
    void InitForm(const engine::Ref<ui::Button>& send) {
        form::bind(CloseButton, [this] { OnClose(); });
        form::bind(CloseButton_2, [this] { OnClose(); });
        form::bind(send, [this] { Send(); });
        form::show(successPanel, false);
    }

    void Send() {
        form::playClick(soundModel);
        const std::string email = form::textOf(EmailText);
        std::string message;
        if (!common::EmailHelper::ValidateEmail(email, message)) {
            form::setText(ErrorText, message);
            return;
        }
        form::setText(ErrorText, "");
        this->viewDispatcher().dispatch(Derived::SEND_EVENT, email);
    }
};

}  // namespace quorva::account
