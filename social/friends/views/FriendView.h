#pragma once

#include "common/context/MediatedView.h"
#include "platform/engine/Ref.h"
#include "platform/ioc/EventKey.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"

namespace quorva::social {

// The desktop layout's friends view: an empty stub that no mediation binds.
class FriendView : public common::CloneableView<FriendView> {
  public:
    static constexpr ioc::Key<> CLICK_CLOSE_EVENT{"CLICK_CLOSE_EVENT"};
    static constexpr ioc::Key<> CLICK_JOIN_EVENT{"CLICK_JOIN_EVENT"};

    void init() {}
    void OnCloseClick() {}

    engine::Ref<ui::Button> button;
};

}  // namespace quorva::social
