#pragma once

#include <string>

#include "games/tienlen/views/objects/TienLenShowInfo.h"
#include "platform/ui/PointerEvents.h"

namespace quorva::games::tienlen {

// The pointer over a modern seat shows the panel with the seat's hold
// information; leaving hides it.
class TienLenShowInfoHoverTrigger final : public ui::View<TienLenShowInfoHoverTrigger>,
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

    engine::Ref<TienLenShowInfo> ShowInfo;
    std::string infoText;
};

}  // namespace quorva::games::tienlen
