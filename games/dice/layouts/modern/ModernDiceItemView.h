#pragma once

#include <cstdint>
#include <memory>

#include "common/context/MediatedView.h"
#include "common/models/SoundModel.h"
#include "games/dice/models/IDiceBetMoveHistoryModel.h"
#include "games/dice/models/IDiceItemModel.h"
#include "games/dice/models/IDiceUserModel.h"
#include "games/dice/models/IDiceWinModel.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/ioc/EventKey.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"

namespace quorva::games::dice {

// One bet box of the modern table (`diceCode` 1 to 8 from the template): the
// amount staked on it, a yellow border where the player staked or moved to in
// this game, and the win light at the draw's end. A click raises
// "CLICK_EVENT" with the box on its own dispatcher. Writes no model.
class ModernDiceItemView : public common::CloneableView<ModernDiceItemView> {
  public:
    static constexpr ioc::Key<std::uint8_t> CLICK_EVENT{"CLICK_EVENT"};

    void init();
    void click();
    void StateChange(std::int32_t state);
    void Reset();
    void UpdateView();
    void UpdateTxtMoneyBet(const std::string& text);
    void diceItemUpdate(const DiceItem& item);
    void highlighBetMoveHistory();
    void OnBet(const BetItem& bet);
    void OnMove(const MoveItem& move);
    void ShowCheckBetMe() { SetBoderYellow(); }
    void SetBoderYellow();
    void SetBoderWhite();
    void ShowDiceWin(bool on);
    void CheckInteratable(bool on);

    std::int32_t diceCode = 0;
    engine::Ref<ui::Text> TxtMoneyBet;
    engine::Ref<ui::Image> BoderDice;
    engine::Ref<ui::Image> HighLightWin;
    ui::Color ColorWhite = ui::Color::white();
    ui::Color ColorYellow = ui::Color::yellow();

    // The item model's record of the box; none when the snapshot had none.
    engine::NotCopied<std::shared_ptr<DiceItem>> diceItem;
    engine::NotCopied<std::shared_ptr<IDiceUserModel>> diceUserModel;
    engine::NotCopied<std::shared_ptr<IDiceWinModel>> diceWinModel;
    engine::NotCopied<std::shared_ptr<IDiceBetMoveHistoryModel>> diceBetMoveHistoryModel;
    engine::NotCopied<std::shared_ptr<IDiceItemModel>> diceItemModel;
    engine::NotCopied<std::shared_ptr<common::ISoundModel>> roomSoundModel;

    ui::Button* button() const { return button_.get(); }

  private:
    bool own(const json::Text& userKey) const;
    bool wins() const;

    engine::Ref<ui::Button> button_;
};

}  // namespace quorva::games::dice
