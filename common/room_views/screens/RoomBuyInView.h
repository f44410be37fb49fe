#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "common/context/MediatedView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ioc/EventKey.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Slider.h"
#include "protocol/shared/BankItem.h"
#include "protocol/shared/UserItem.h"

namespace quorva::common {

// The desktop buy-in dialog: a slider in coins between the room's minimum and
// the bank (or the room's maximum), the bank, Buy and Close, and a cover
// while a buy-in is under way. Buy raises the slider's position; the mediator
// makes the amount.
class RoomBuyInView : public CloneableView<RoomBuyInView> {
  public:
    static constexpr ioc::Key<float> BUYIN_CLICK_EVENT{"BUYIN_CLICK_EVENT"};
    static constexpr ioc::Key<> CLOSE_CLICK_EVENT{"CLOSE_CLICK_EVENT"};

    void init();
    void UpdateView();
    void OnBuyInClick();
    void OnCloseClick();
    void ShowCover(bool on);
    void ShowError(const std::string& text);

    engine::Ref<ui::Text> ErrorText;
    engine::Ref<ui::Text> BankText;
    engine::Ref<ui::Button> closeButton;
    engine::Ref<ui::Button> buyButton;
    engine::Ref<ui::Slider> slider;
    engine::Ref<engine::GameObject> cover;

    std::optional<protocol::RoomItem> roomItem;
    std::optional<protocol::BankItem> bankItem;
};

}  // namespace quorva::common
