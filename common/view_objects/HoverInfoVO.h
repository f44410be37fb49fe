#pragma once

#include <string>

#include "platform/engine/Ref.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEvents.h"

namespace quorva::common {

// A caption panel shown while the pointer is over the component's area;
// hidden when created.
class HoverInfoVO final : public ui::View<HoverInfoVO>,
                          public ui::PointerEnterHandler,
                          public ui::PointerExitHandler {
  public:
    void onCreate() override;
    // The caption is shown literally.
    void SetData(const std::string& msg);

    void onPointerEnter(const ui::PointerEventData& e) override;
    void onPointerExit(const ui::PointerEventData& e) override;

    engine::Ref<engine::GameObject> PanelInfo;
    engine::Ref<ui::Text> mText;
};

}  // namespace quorva::common
