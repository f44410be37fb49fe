/*
 * Ties the bottom group's buttons and texts to four events and to the room's user model. The owner
 * assigns the models and references, calls init, and then passes in changes of state, dealer, bets
 * and moves through the update methods. Choosing a mode is split: the view changes the tints and
 * raises the event, while a caption naming a box has to come in through the UpdateTxtbtn methods.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "common/context/MediatedView.h"
#include "common/models/SoundModel.h"
#include "games/dice/models/DiceRecords.h"
#include "games/dice/models/IDiceUserModel.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/ioc/EventKey.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"

namespace quorva::games::dice {

// The modern table's bottom group: balance, the game's own totals, the three
// percent buttons, Bet and Move with their captions, and the buy-in buttons.
// Presses are raised on its own dispatcher; without credit every control
// raises "click_buyin_event" instead. The selection it writes is the room's.
class ModernDiceGroupBottomView : public common::CloneableView<ModernDiceGroupBottomView> {
  public:
    // Carries the percent as a whole number: 10, 20 or 30. It also comes once from init, without a
    // press.
    static constexpr ioc::Key<std::int32_t> EVENT_ONCLICK_BTNBETPERCEN{
        "event_onclick_btnbetpercen"};
    static constexpr ioc::Key<> EVENT_ONCLICK_BTNMOVE{"event_onclick_btnmove"};
    static constexpr ioc::Key<> EVENT_ONCLICK_BTNBET{"event_onclick_btnbet"};
    static constexpr ioc::Key<> CLICK_BUYIN_EVENT{"click_buyin_event"};

    void init();
    void OnClickBet();
    void OnClickMove();
    void OnClickBetPercen10() { percent(BtnBetPercen10, 10); }
    void OnClickBetPercen20() { percent(BtnBetPercen20, 20); }
    void OnClickBetPercen30() { percent(BtnBetPercen30, 30); }
    void OffBetPercen();
    void OnClickPlay();
    // Raises the same event as OnClickPlay, with no credit check and no sound.
    void OnBuyInClick() { viewDispatcher().dispatch(CLICK_BUYIN_EVENT); }
    void StateChange(std::int32_t state);
    void UpdateMoneyUser(std::int64_t amount);
    void UpdatePlayerDealer(const DealerItem& dealerItem);
    void OnBet();
    void OnMove();
    void HideBtnPlay();
    void ShowBtnPlay();
    void UpdateTxtbtnBet(const std::string& text);
    void UpdateTxtbtnMove(const std::string& text);

    ui::Color WhiteColor = ui::Color::white();
    // Marks the mode that is not chosen. An accepted press on Bet or Move gives that button
    // WhiteColor and the other one this.
    ui::Color BrownColor{0.45F, 0.3F, 0.2F, 1};
    engine::Ref<ui::Button> BtnPlay;
    engine::Ref<ui::Button> BtnBetPercen10;
    engine::Ref<ui::Button> BtnBetPercen20;
    engine::Ref<ui::Button> BtnBetPercen30;
    engine::Ref<ui::Button> BtnMove;
    engine::Ref<ui::Button> BtnBet;
    engine::Ref<ui::Text> TxtbtnMove;
    engine::Ref<ui::Text> TxtbtnBet;
    engine::Ref<ui::Button> BtnPlus;
    engine::Ref<ui::Text> TxtBalance;
    engine::Ref<ui::Text> TxtBetBalance;
    engine::Ref<ui::Text> TxtMoveBalance;

    // May be null: the view then reports no credit, uses 0 for both totals and skips the reset of
    // the selection.
    engine::NotCopied<std::shared_ptr<IDiceUserModel>> diceUserModel;
    engine::NotCopied<std::shared_ptr<common::ISoundModel>> roomSoundModel;

  private:
    bool noCredit() const;
    // The button must be the one that stands for value, because it is the one left unclickable.
    void percent(const engine::Ref<ui::Button>& button, std::int32_t value);
    void clickSound();
};

}  // namespace quorva::games::dice
