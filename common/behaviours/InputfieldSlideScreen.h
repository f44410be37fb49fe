#pragma once

#include <functional>

#include "platform/engine/CloneMap.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector3.h"
#include "platform/ui/Geometry.h"

namespace quorva::ui {
class InputField;
class RectTransform;
}  // namespace quorva::ui

namespace quorva::common {

// Raises a panel out of the way of the touch keyboard while the input field
// on the same object is being edited, and puts it back afterwards.
class InputfieldSlideScreen final : public engine::Cloneable<InputfieldSlideScreen> {
  public:
    void onStart() override;
    void onLateUpdate() override;
    void remapReferences(const engine::CloneMap& map) override;

    // Fraction of the screen height the touch keyboard covers; 0 when the
    // platform has no touch keyboard or its height cannot be read.
    float GetKeyboardHeightRatio() const;

    engine::Ref<engine::GameObject> panel;
    engine::Ref<ui::InputField> inputField;
    engine::Ref<ui::RectTransform> panelRectTrans;
    ui::Vec2 panelOffsetMinOriginal{};
    float currentKeyboardHeightRatio = 0;
    engine::Vector3 originalPos{};
    // The platform's reading of the keyboard height; none on a desktop.
    std::function<float()> keyboardHeightSource;

  private:
    void restore();
};

}  // namespace quorva::common
