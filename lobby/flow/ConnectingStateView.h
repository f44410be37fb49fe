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
    ConnectingStateView(const ConnectingStateView& other)
        : common::CloneableView<ConnectingStateView>(other), ConnectButton(other.ConnectButton) {}

    void init();
    void remapReferences(const engine::CloneMap& map) override;

    engine::Ref<ui::Button> ConnectButton;
};

}  // namespace quorva::lobby
