#pragma once

#include <any>
#include <functional>

#include "common/crosscontext/SettingItem.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Slider.h"

namespace quorva::lobby {

// A settings entry drawn as a slider; each change stores the value (a float)
// in the entry's Data and hands the entry to the callback.
class SettingSliderItem final : public ui::View<SettingSliderItem> {
  public:
    void SetData(const common::SettingItem& item);

    std::function<void(const common::SettingItem&)> CallBackFunction;
    engine::Ref<ui::Text> mName;
    engine::Ref<ui::Slider> mSlider;
    std::any DataObject;
    common::SettingItem SettingItem;
};

}  // namespace quorva::lobby
