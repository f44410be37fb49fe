#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/ioc/EventKey.h"
#include "platform/ioc/View.h"
#include "platform/ui/PointerEvents.h"

namespace quorva::common {

// Raises CLICK on its own dispatcher when its element is pressed; added at
// run time by whoever listens. A copy starts with no listeners.
class ClickDetectorView : public engine::Component,
                          public ioc::View,
                          public ui::PointerDownHandler {
  public:
    static constexpr ioc::Key<> CLICK{"CLICK"};

    ClickDetectorView() = default;
    ClickDetectorView(const ClickDetectorView& other) : engine::Component(other), ioc::View() {}
    std::unique_ptr<engine::Component> clone() const override { return engine::cloneByCopy(*this); }

    void onPointerDown(const ui::PointerEventData&) override { viewDispatcher().dispatch(CLICK); }
};

}  // namespace quorva::common
