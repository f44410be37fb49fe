#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"

namespace quorva::common {

// Keeps a list cell's preferred height at the height of its child "TxtLog".
class DefaultAutoHeightForText final : public engine::Component {
  public:
    void onCreate() override;
    void onFixedUpdate() override { UpdateLayoutElementHeight(); }
    void UpdateLayoutElementHeight();
    std::unique_ptr<engine::Component> clone() const override {
        return std::make_unique<DefaultAutoHeightForText>();
    }

    engine::Ref<ui::LayoutElement> le;
    engine::Ref<ui::RectTransform> rectTransform;
};

}  // namespace quorva::common
