#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "common/context/MediatedView.h"
#include "common/crosscontext/IPlayerPrefsService.h"
#include "common/models/SoundModel.h"
#include "platform/engine/Ref.h"
#include "platform/ioc/EventKey.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "protocol/shared/AccountItems.h"

namespace quorva::account {

// The registration form: checks the typed name, address and passwords in that
// order, shows only the first failure under its field, and raises the item it
// built. Return sends; Tab moves to the control below the selected one.
class RegisterView : public common::CloneableView<RegisterView> {
  public:
    static constexpr ioc::Key<protocol::RegisterItem> CLICK_REGISTER_EVENT{"CLICK_REGISTER_EVENT"};
    static constexpr ioc::Key<> CLICK_RESEND_ACTIVATION_CODE_EVENT{
        "CLICK_RESEND_ACTIVATION_CODE_EVENT"};
    static constexpr ioc::Key<> CLICK_CLOSE_EVENT{"CLICK_CLOSE_EVENT"};
    static constexpr std::string_view PASSWORD_NOT_MATCH = "password not match";

    void Init();
    void OnRegister();
    void OnResendActivationCodeButton();
    void OnClose();
    void SuccessMessage(const std::string& successMessage);
    void ErrorMessage(const std::string& errorMessage);

    void onUpdate() override;
    void remapReferences(const engine::CloneMap& map) override;

    engine::Ref<ui::Button> CloseButton;                 // optional
    engine::Ref<ui::Button> CloseButton_2;               // optional
    engine::Ref<ui::Button> ResendActivationCodeButton;  // optional
    engine::Ref<ui::Button> RegisterButton;              // optional
    engine::Ref<ui::InputField> UsernameText;
    engine::Ref<ui::InputField> EmailText;
    engine::Ref<ui::InputField> PasswordInputField;
    engine::Ref<ui::InputField> ConfirmPasswordInputField;
    engine::Ref<ui::Text> UsernameErrorText;
    engine::Ref<ui::Text> EmailErrorText;
    engine::Ref<ui::Text> PasswordErrorText;
    engine::Ref<ui::Text> ErrorText;
    engine::Ref<engine::GameObject> successPanel;
    engine::Ref<ui::Text> SuccessText;

    // Handed over by the mediator.
    std::shared_ptr<common::IPlayerPrefsService> PlayerPrefsService;
    std::shared_ptr<common::ISoundModel> soundModel;

  private:
    void clearErrors();
    void nextField();

    engine::Ref<ui::EventSystem> system;
};

}  // namespace quorva::account
