/*
 * Declares the view behind the dice table's main controls: button and toggle handlers, callbacks
 * for bets, moves and wins, and the widgets they work on. Four models are reached through shared
 * pointers that are public, so they can be assigned from outside. The percent handlers meet in one
 * private method, and error texts take the same path as ordinary messages. The other private
 * helpers are for refreshing options and totals and for a die's text.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "common/context/MediatedView.h"
#include "games/dice/models/DiceRecords.h"
#include "games/dice/models/IDiceMessageModel.h"
#include "games/dice/models/IDiceStateModel.h"
#include "games/dice/models/IDiceUserModel.h"
#include "games/dice/models/IDiceWinModel.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/ioc/EventKey.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Toggle.h"

namespace quorva::games::dice {

// The desktop table's controls: credit, the message line narrating the game,
// Bet and Move with the selection, the three percent buttons, the game's
// totals, deal and buy-in. Every redraw reads the models again; the clicks
// are raised on the view's own dispatcher, never sent from here.
class DiceGameView : public common::CloneableView<DiceGameView> {
  public:
    static constexpr ioc::Key<> CLICK_DEAL_EVENT{"CLICK_DEAL_EVENT"};
    static constexpr ioc::Key<> CLICK_BUYIN_EVENT{"CLICK_BUYIN_EVENT"};
    static constexpr ioc::Key<> CLICK_MOVE_EVENT{"CLICK_MOVE_EVENT"};
    static constexpr ioc::Key<> CLICK_BET_EVENT{"CLICK_BET_EVENT"};
    // The key has no payload type, so a listener cannot tell from the event whether 10, 20 or 30
    // was clicked.
    static constexpr ioc::Key<> CLICK_BET_PERCENT_EVENT{"CLICK_BET_PERCENT_EVENT"};
    static constexpr ioc::Key<> SWITCH_MODE{"SWITCH_MODE"};

    void init();
    void StateChange();
    void UpdateUserItem();
    void UpdateUserLocalItemView();
    void dealClick();
    void buyInClick();
    void betClick();
    void moveClick();
    // The percent is passed as a whole number, so this button gives 10 and not 0.1. A further
    // percent button needs its own handler of this shape, since the handlers take no argument.
    void betPercentClick10() { setPercent(10); }
    void betPercentClick20() { setPercent(20); }
    void betPercentClick30() { setPercent(30); }
    void OnBet(const BetItem& betItem);
    void OnMove(const MoveItem& moveItem);
    void UserWin(const WinItem& winItem);
    void SetCenterMessageText(const std::string& text);
    // Errors share the centre line with the narration, so whichever text is set later is the one
    // that stays.
    void ErrorMessage(const std::string& text) { SetCenterMessageText(text); }
    void testToggleChange(bool value);

    engine::Ref<ui::Button> dealButton;
    engine::Ref<ui::Button> buyinButton;
    engine::Ref<ui::Button> moveButton;
    engine::Ref<ui::Button> betButton;
    engine::Ref<ui::Button> betPercent10Button;
    engine::Ref<ui::Button> betPercent20Button;
    engine::Ref<ui::Button> betPercent30Button;
    engine::Ref<ui::Toggle> testToggle;
    engine::Ref<ui::Text> DiceUserCreditText;
    engine::Ref<ui::Text> CenterMessageText;
    engine::Ref<ui::Text> TotalMoveText;
    engine::Ref<ui::Text> TotalBetText;

    // The header gives these pointers no value, so they can be empty until a model is assigned.
    engine::NotCopied<std::shared_ptr<IDiceUserModel>> diceUserModel;
    engine::NotCopied<std::shared_ptr<IDiceStateModel>> diceStateModel;
    engine::NotCopied<std::shared_ptr<IDiceMessageModel>> messageModel;
    engine::NotCopied<std::shared_ptr<IDiceWinModel>> winItemModel;

  private:
    void setPercent(std::int32_t percent);
    void updateBetMoveOption();
    void updateBetPercentOption();
    void updateTotalBetMoveTextView();
    std::string dice(int which) const;
};

}  // namespace quorva::games::dice
