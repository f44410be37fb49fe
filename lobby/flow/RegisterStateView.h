/*
 * Declares a form whose typed values leave through one event on its own dispatcher and whose error
 * text is set from outside. Init has to run first, since it ties the button to the click method.
 */
#pragma once

#include <string>
#include <string_view>

#include "common/context/MediatedView.h"
#include "platform/engine/Ref.h"
#include "platform/ioc/EventKey.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "protocol/shared/AccountItems.h"

namespace quorva::lobby {

// A registration form that raises what was typed; registering is the registration module's.
class RegisterStateView : public common::CloneableView<RegisterStateView> {
  public:
    // Listeners receive the whole RegisterItem as the event's argument.
    static constexpr ioc::Key<protocol::RegisterItem> REGISTER_EVENT{"REGISTER_EVENT"};

    RegisterStateView() = default;

    void Init();
    void OnRegisterClick();
    void ShowErrorMessage(const std::string& errorMessage);

    // May be null; ShowErrorMessage then drops the message.
    engine::Ref<ui::Text> ErrorText;
    engine::Ref<ui::Button> RegisterButton;  // optional
    engine::Ref<ui::InputField> Username;
    engine::Ref<ui::InputField> Password;
    engine::Ref<ui::InputField> ConfirmPassword;
};

}  // namespace quorva::lobby
