#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "common/context/MediatedView.h"
#include "games/dice/models/DiceRecords.h"
#include "games/dice/models/IDiceUserModel.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/ioc/EventKey.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"

namespace quorva::games::dice {

// One desktop bet box (`DiceCode` 1 to 8 from the template): its amount, a
// red cover where the dice hit and a yellow border where the player staked.
// A click bets at once in bet mode, picks a move box in move mode, and asks
// for the buy-in without credit; it raises these on its own dispatcher.
class DiceItemView : public common::CloneableView<DiceItemView> {
  public:
    static constexpr ioc::Key<std::uint8_t> BET_CLICK_EVENT{"BET_CLICK_EVENT"};
    static constexpr ioc::Key<std::uint8_t> MOVE_CLICK_EVENT{"MOVE_CLICK_EVENT"};
    static constexpr ioc::Key<> BUYIN_CLICK_EVENT{"BUYIN_CLICK_EVENT"};
    static constexpr ui::Color COVER_ON = ui::Color::red();
    static constexpr ui::Color COVER_OFF = ui::Color::clear();
    static constexpr ui::Color BORDER_ON{1, 0.9215686F, 0.0156863F, 1};
    static constexpr ui::Color BORDER_OFF = ui::Color::white();

    void init();
    void UpdateView();
    void UpdateText(const std::string& text);
    void bet();
    void highlightCover(bool on);
    void highlightBorder(bool on);
    void Interactable(bool on);
    void Reset();

    std::int32_t DiceCode = 0;
    engine::Ref<ui::Image> BoderDice;
    // The box's record in the item model; none when the snapshot had none.
    engine::NotCopied<std::shared_ptr<DiceItem>> diceItem;
    engine::NotCopied<std::shared_ptr<IDiceUserModel>> diceUserModel;

    ui::Button* diceButton() const { return diceButton_.get(); }
    const ui::Image* cover() const { return _highLightWin.get(); }
    const ui::Image* border() const { return _border.get(); }

  private:
    void find();

    engine::Ref<ui::Button> diceButton_;
    engine::Ref<ui::Image> _highLightWin;
    engine::Ref<ui::Image> _border;
};

}  // namespace quorva::games::dice
