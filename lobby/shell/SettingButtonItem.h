#pragma once

#include <functional>

#include "common/crosscontext/SettingItem.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/Graphic.h"

namespace quorva::lobby {

// A settings entry drawn as a button; a click hands the entry to the callback.
class SettingButtonItem final : public ui::View<SettingButtonItem> {
  public:
    void SetData(const common::SettingItem& item);

    std::function<void(const common::SettingItem&)> CallBackFunction;
    engine::Ref<ui::Button> mButton;
};

}  // namespace quorva::lobby
