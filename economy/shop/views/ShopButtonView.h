#pragma once

#include <memory>
#include <string_view>

#include "common/context/MediatedView.h"
#include "economy/shop/IShopStateMachine.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"

namespace quorva::economy {

// A button of the shop module that opens the shop: raises CLICK_EVENT.
class ShopButtonView : public common::CloneableView<ShopButtonView> {
  public:
    static constexpr std::string_view CLICK_EVENT = "CLICK_EVENT";

    void Init();
    void OnClickButton();
    void UpdateView() {}

    engine::Ref<ui::Button> ClickButton;  // optional
    engine::Ref<ui::Text> TimmerText;     // optional, unused
    engine::NotCopied<std::shared_ptr<IShopStateMachine>> StateMachine;

  private:
    engine::NotCopied<bool> hooked_ = false;
};

}  // namespace quorva::economy
