#pragma once

#include <functional>
#include <memory>

#include "common/crosscontext/SettingItem.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/Button.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/Graphic.h"

namespace quorva::lobby {

// A settings entry drawn as a sliding switch: a click flips the value, moves
// the dot to the on or off place in 0.1 s and hands the entry to the callback.
class SettingSwitchItem final : public ui::View<SettingSwitchItem> {
  public:
    static constexpr float kDotMove = 0.1f;

    void SetData(const common::SettingItem& item);
    void onCreate() override { tweener_ = std::make_shared<tween::Tweener>(); }
    void onUpdate() override;

    std::function<void(const common::SettingItem&)> CallBackFunction;
    engine::Ref<ui::Text> mName;
    engine::Ref<ui::Button> mButton;
    engine::Ref<engine::GameObject> DotObj;
    engine::Ref<engine::GameObject> OnPosObj;
    engine::Ref<engine::GameObject> OffPosObj;
    bool SwitchValue = true;

  private:
    std::shared_ptr<tween::Tweener> tweener_ = std::make_shared<tween::Tweener>();
};

}  // namespace quorva::lobby
