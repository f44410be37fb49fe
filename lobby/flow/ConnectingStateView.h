#pragma once

#include <string_view>

#include "common/context/MediatedView.h"
#include "platform/engine/Ref.h"
#include "platform/ioc/EventKey.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"

namespace quorva::lobby {

// A connecting screen that only shows its template; its button is never bound.
class ConnectingStateView : public common::CloneableView<ConnectingStateView> {
  public:
    static constexpr ioc::Key<> CLICK_EVENT{"CLICK_EVENT"};

    ConnectingStateView() = default;

    void init();

    engine::Ref<ui::Button> ConnectButton;
};

}  // namespace quorva::lobby
