/*
 * Shows a settings entry on a slider and keeps its own copy, which carries each new value to the
 * callback.
 */
#include "lobby/shell/SettingSliderItem.h"

#include "platform/ui/RichText.h"

namespace quorva::lobby {

void SettingSliderItem::SetData(const common::SettingItem& item) {
    SettingItem = item;
    if (auto* name = mName.get()) {
        name->setText(ui::escapeRichText(item.Name));
    }
    auto* slider = mSlider.get();
    if (slider == nullptr) {
        return;
    }
    slider->onValueChanged().removeAll();
    // Anything but an exact float, even an int 1, gives null here and shows as 0.
    const auto* value = std::any_cast<float>(&item.Data);
    slider->setValueWithoutNotify(value != nullptr ? *value : 0.0f);
    slider->onValueChanged().add([this](float v) {
        if (CallBackFunction) {
            SettingItem.Data = v;
            CallBackFunction(SettingItem);
        }
    });
}

}  // namespace quorva::lobby
