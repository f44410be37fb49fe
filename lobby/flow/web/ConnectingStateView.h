#pragma once

#include "common/context/MediatedView.h"
#include "platform/ioc/EventKey.h"

namespace quorva::lobby::web {

// The browser connecting screen: OnClick and onClick raise CLICK_EVENT for a template that
// binds them; nothing binds them by itself.
class ConnectingStateView : public common::CloneableView<ConnectingStateView> {
  public:
    static constexpr ioc::Key<> CLICK_EVENT{"CLICK_EVENT"};

    void OnClick() { viewDispatcher().dispatch(CLICK_EVENT); }
    void onClick() { OnClick(); }
};

}  // namespace quorva::lobby::web
