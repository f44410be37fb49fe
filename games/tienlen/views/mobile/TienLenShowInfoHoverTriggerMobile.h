#pragma once

#include <string>

#include "games/tienlen/views/mobile/TienLenShowInfoMobile.h"
#include "platform/ui/PointerEvents.h"

namespace quorva::games::tienlen {

// Press and hold on a seat: the panel shows the seat's hold information until
// the press ends.
class TienLenShowInfoHoverTriggerMobile final : public ui::View<TienLenShowInfoHoverTriggerMobile>,
                                                public ui::PointerDownHandler,
                                                public ui::PointerUpHandler {
  public:
    void onPointerDown(const ui::PointerEventData&) override {
        if (ShowInfo) {
            ShowInfo->ShowInfo(infoText);
            ShowInfo->gameObject().setActive(true);
        }
    }
    void onPointerUp(const ui::PointerEventData&) override { Hide(); }
    void Hide() {
        if (ShowInfo) {
            ShowInfo->gameObject().setActive(false);
        }
    }

    engine::Ref<TienLenShowInfoMobile> ShowInfo;
    std::string infoText;
};

}  // namespace quorva::games::tienlen
