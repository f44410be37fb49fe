#pragma once

#include <memory>
#include <string>

#include "common/context/MediatedView.h"
#include "common/models/SoundModel.h"
#include "platform/engine/Ref.h"
#include "platform/ioc/EventKey.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"

namespace quorva::account {

// The activation-code form: checks the typed address and raises it; Return
// sends. The outcome shows on its success panel, a refusal in ErrorText.
class RegisterActivationCodeView : public common::CloneableView<RegisterActivationCodeView> {
  public:
    static constexpr ioc::Key<std::string> CLICK_RESEND_ACTIVATION_CODE_EVENT{
        "CLICK_RESEND_ACTIVATION_CODE_EVENT"};
    static constexpr ioc::Key<> CLICK_CLOSE_EVENT{"CLICK_CLOSE_EVENT"};

    void Init();
    void OnResendActivationCodeButton();
    void OnClose();
    void SuccessMessage(const std::string& successMessage);
    void ErrorMessage(const std::string& errorMessage);

    void onUpdate() override;
    void remapReferences(const engine::CloneMap& map) override;

    engine::Ref<ui::Button> CloseButton;                 // optional
    engine::Ref<ui::Button> CloseButton_2;               // optional
    engine::Ref<ui::Button> ResendActivationCodeButton;  // optional
    engine::Ref<ui::InputField> EmailText;
    engine::Ref<ui::Text> ErrorText;
    engine::Ref<engine::GameObject> successPanel;
    engine::Ref<ui::Text> SuccessText;

    // Handed over by the mediator.
    std::shared_ptr<common::ISoundModel> soundModel;
};

}  // namespace quorva::account
