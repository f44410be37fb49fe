#pragma once

#include <string>
#include <string_view>

#include "common/context/EventNames.h"
#include "common/context/MediatedView.h"
#include "platform/engine/Ref.h"
#include "platform/ioc/EventKey.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"

namespace quorva::lobby {

// The connection or configuration failure screen: one plain sentence (the transport's own
// words go to the log), an optional reason line under it; Continue restarts the road.
class ConnectFailStateView : public common::CloneableView<ConnectFailStateView> {
  public:
    static constexpr ioc::Key<> CONTINUE_CLICK{"continue_click"};
    static constexpr std::string_view DEFAULT_TEXT = common::FailureEvent::UNREACHABLE;

    ConnectFailStateView() = default;

    void Init();
    void ShowErrorMessage(const std::string& errorMessage);
    // A line under the sentence saying why, when the road knows (empty hides it).
    void ShowReason(const std::string& reason);

    engine::Ref<ui::Text> ErrorText;
    engine::Ref<ui::Button> ContinueButton;  // optional
    engine::Ref<ui::Text> ReasonText;        // optional
};

}  // namespace quorva::lobby
