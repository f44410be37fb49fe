#pragma once

#include <cstdint>

#include "common/context/MediatedView.h"
#include "platform/engine/Ref.h"
#include "platform/ioc/EventKey.h"
#include "platform/ui/Graphic.h"

namespace quorva::common {

// The room clock's display: the seconds left as a plain decimal number (no
// leading zeros, no unit; a negative value keeps its sign). Raises no events.
class CountDownClockView : public CloneableView<CountDownClockView> {
  public:
    static constexpr ioc::Key<> CLICK_EVENT{"CLICK_EVENT"};

    void init() { ViewUpdate(); }
    void ViewUpdate();

    engine::Ref<ui::Text> TimeText;
    std::int32_t currentTime = 0;
};

}  // namespace quorva::common
