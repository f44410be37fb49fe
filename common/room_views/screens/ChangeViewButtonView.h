#pragma once

#include "common/context/MediatedView.h"
#include "platform/engine/Ref.h"
#include "platform/ioc/EventKey.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"

namespace quorva::common {

// A stand-alone change-view button; raises CHANGE_VIEW_EVENT when pressed.
class ChangeViewButtonView : public CloneableView<ChangeViewButtonView> {
  public:
    static constexpr ioc::Key<> CHANGE_VIEW_EVENT{"change_view_event"};

    void init();

    engine::Ref<ui::Button> ChangeViewButton;
};

}  // namespace quorva::common
