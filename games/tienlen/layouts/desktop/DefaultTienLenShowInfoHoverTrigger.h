#pragma once

#include <string>

#include "games/tienlen/layouts/desktop/DefaultTienLenShowInfo.h"
#include "platform/ui/PointerEvents.h"

namespace quorva::games::tienlen {

// The pointer over a desktop seat shows the panel with the seat's hold
// information; leaving hides it.
class DefaultTienLenShowInfoHoverTrigger final
    : public ui::View<DefaultTienLenShowInfoHoverTrigger>,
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

    engine::Ref<DefaultTienLenShowInfo> ShowInfo;
    std::string infoText;
};

}  // namespace quorva::games::tienlen
