#pragma once

#include "common/context/MediatedView.h"
#include "platform/engine/Ref.h"
#include "platform/ioc/EventKey.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"

namespace quorva::common {

// A room variant's frame screen with a change-view button; raises
// CHANGE_VIEW_EVENT when it is pressed.
class GameFrameView : public CloneableView<GameFrameView> {
  public:
    static constexpr ioc::Key<> CHANGE_VIEW_EVENT{"change_view_event"};

    void init();

    engine::Ref<ui::Button> changeViewButton;
};

}  // namespace quorva::common
