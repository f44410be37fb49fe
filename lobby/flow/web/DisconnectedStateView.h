#pragma once

#include "common/context/MediatedView.h"
#include "platform/engine/Ref.h"
#include "platform/ioc/EventKey.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"

namespace quorva::lobby::web {

// The browser disconnected screen: no message, no log-out, no reconnection by itself; only a
// press on ReconnectButton.
class DisconnectedStateView : public common::CloneableView<DisconnectedStateView> {
  public:
    static constexpr ioc::Key<> CLICK_EVENT{"RECONNECT_BUTTON_CLICKED"};

    // Binds ReconnectButton once.
    void init();
    void remapReferences(const engine::CloneMap& map) override;

    engine::Ref<ui::Button> ReconnectButton;

  private:
    bool bound_ = false;
};

}  // namespace quorva::lobby::web
