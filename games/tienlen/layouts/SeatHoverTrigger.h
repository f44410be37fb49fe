#pragma once

#include <string>

#include "platform/ui/ClassRegistry.h"
#include "platform/ui/PointerEvents.h"

namespace quorva::games::tienlen {

// The pointer over a seat shows the panel (Info) with the seat's hold
// information; leaving hides it.
template <class Derived, class Info>
class SeatHoverTrigger : public ui::View<Derived>,
                         public ui::PointerEnterHandler,
                         public ui::PointerExitHandler {
  public:
    void onPointerEnter(const ui::PointerEventData&) override {
        if (ShowInfo) {
            ShowInfo->ShowInfo(infoText);
            ShowInfo->gameObject().setActive(true);
        }
    }
    void onPointerExit(const ui::PointerEventData&) override {
        if (ShowInfo) {
            ShowInfo->gameObject().setActive(false);
        }
    }

    engine::Ref<Info> ShowInfo;
    std::string infoText;
};

}  // namespace quorva::games::tienlen
