#pragma once

#include "common/context/MediatedView.h"
#include "platform/engine/Ref.h"
#include "platform/ioc/EventKey.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"

namespace quorva::lobby::web {

// The browser connect screen: no terms; every start waits for the player's press.
class ConnectStateView : public common::CloneableView<ConnectStateView> {
  public:
    static constexpr ioc::Key<> CLICK_EVENT{"CLICK_EVENT"};

    // Binds ConnectButton once.
    void init();
    void remapReferences(const engine::CloneMap& map) override;

    engine::Ref<ui::Button> ConnectButton;

  private:
    bool bound_ = false;
};

}  // namespace quorva::lobby::web
