#pragma once

#include <string>
#include <string_view>

#include "common/context/MediatedView.h"
#include "platform/engine/Ref.h"
#include "platform/ioc/EventKey.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"

namespace quorva::lobby {

// The connection or configuration failure screen; Continue restarts the road.
class ConnectFailStateView : public common::CloneableView<ConnectFailStateView> {
  public:
    static constexpr ioc::Key<> CONTINUE_CLICK{"continue_click"};
    static constexpr std::string_view DEFAULT_TEXT = "Connect to Server Failed.";

    ConnectFailStateView() = default;

    void Init();
    void ShowErrorMessage(const std::string& errorMessage);

    engine::Ref<ui::Text> ErrorText;
    engine::Ref<ui::Button> ContinueButton;  // optional
};

}  // namespace quorva::lobby
