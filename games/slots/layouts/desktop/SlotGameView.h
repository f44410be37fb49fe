#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "common/context/MediatedView.h"
#include "games/slots/models/SlotModel.h"
#include "games/slots/models/SlotUserModel.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"

namespace quorva::games::slots {

// The desktop slot screen: machine id, player line, state by name, the last
// win's breakdown and four buttons. Every spin is at the top level (5). A
// spin press waits for its answer (the next state or a refusal) before the
// next one is sent, so a double click spends one bet.
class SlotGameView : public common::CloneableView<SlotGameView> {
  public:
    using Action = std::function<void(std::string_view, const std::any&)>;

    static constexpr std::string_view CLICK_BUYIN_EVENT = "click_buyin_event";
    static constexpr std::string_view CLICK_SPIN_EVENT = "click_spin_event";
    static constexpr std::string_view ADD_PREFAB_EVENT = "add_prefab_event";
    static constexpr std::string_view REMOVE_PREFAB_EVENT = "remove_prefab_event";

    void Init();
    void StateChange(std::int32_t state);
    void UserInfo();
    void ShowMessage();
    void BuyInClick();
    void SpinClick();
    void StartBonusClick();
    void MachinelistClick();
    // The slot core refused the spin: the next press sends again.
    void SpinRefused();

    // " bonus::B($b) scatter::S($s) line::L($l) Total::T($t)" in plain digits.
    static std::string Breakdown(const ISlotModel& model);
    bool spinPending() const { return spinPending_; }

    engine::Ref<ui::Button> buyinButton;
    engine::Ref<ui::Button> spinButton;
    engine::Ref<ui::Button> startBonusButton;
    engine::Ref<ui::Button> machineListButton;
    engine::Ref<ui::Text> StateText;
    engine::Ref<ui::Text> UserInfoText;
    engine::Ref<ui::Text> MachineIdText;
    engine::Ref<ui::Text> MessageText;
    engine::Ref<ui::Text> TotalBetText;

    engine::NotCopied<std::shared_ptr<ISlotModel>> slotModel;
    engine::NotCopied<std::shared_ptr<ISlotUserModel>> slotUserModel;
    engine::NotCopied<Action> ActionView;

  private:
    void raise(std::string_view action, const std::any& data = {});
    void wire(engine::Ref<ui::Button>& button, void (SlotGameView::*handler)());

    engine::NotCopied<bool> spinPending_{false};
};

}  // namespace quorva::games::slots
