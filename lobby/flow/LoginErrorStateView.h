#pragma once

#include <string>
#include <string_view>

#include "common/context/MediatedView.h"
#include "platform/engine/Ref.h"
#include "platform/ioc/EventKey.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"

namespace quorva::lobby {

// The login error screen; its mediator sends the player straight back to the login screen.
class LoginErrorStateView : public common::CloneableView<LoginErrorStateView> {
  public:
    static constexpr ioc::Key<> CONTINUE_CLICK{"continue_click"};

    LoginErrorStateView() = default;

    void Init();
    void ShowErrorMessage(const std::string& errorMessage);

    engine::Ref<ui::Text> ErrorText;
    engine::Ref<ui::Button> ContinueButton;  // optional
};

}  // namespace quorva::lobby
