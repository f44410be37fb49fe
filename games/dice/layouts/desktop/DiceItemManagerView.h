#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "common/context/MediatedView.h"
#include "games/dice/layouts/desktop/DiceItemView.h"
#include "games/dice/models/IDiceBetMoveHistoryModel.h"
#include "games/dice/models/IDiceStateModel.h"
#include "games/dice/models/IDiceUserModel.h"
#include "games/dice/models/IDiceWinModel.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/ioc/EventKey.h"

namespace quorva::games::dice {

// The eight desktop boxes together: red covers on the boxes the drawn dice
// hit, by state; yellow borders on the player's own bets and move targets of
// this room's game; the move source not clickable while its target is chosen.
class DiceItemManagerView : public common::CloneableView<DiceItemManagerView> {
  public:
    static constexpr ioc::Key<> BET_CLICK_EVENT{"BET_CLICK_EVENT"};
    static constexpr ioc::Key<> MOVE_SETTING_CLICK_EVENT{"MOVE_SETTING_CLICK_EVENT"};
    static constexpr ioc::Key<> BUYIN_CLICK_EVENT{"BUYIN_CLICK_EVENT"};

    void init();
    void reset();
    void StateChange();
    void highlighBetMoveHistory();
    void highlighCover(std::int32_t box, bool on);
    DiceItemView* getDiceItemView(std::int32_t box) const;
    void OnBet(const BetItem& betItem);
    void OnMove(const MoveItem& moveItem);
    void UpdateUserLocalItemView();
    void UpdateView() {}

    engine::Ref<DiceItemView> DiceItem1;
    engine::Ref<DiceItemView> DiceItem2;
    engine::Ref<DiceItemView> DiceItem3;
    engine::Ref<DiceItemView> DiceItem4;
    engine::Ref<DiceItemView> DiceItem5;
    engine::Ref<DiceItemView> DiceItem6;
    engine::Ref<DiceItemView> DiceItem7;
    engine::Ref<DiceItemView> DiceItem8;

    engine::NotCopied<std::shared_ptr<IDiceUserModel>> diceUserModel;
    engine::NotCopied<std::shared_ptr<IDiceWinModel>> diceWinModel;
    engine::NotCopied<std::shared_ptr<IDiceStateModel>> diceStateModel;
    engine::NotCopied<std::shared_ptr<IDiceBetMoveHistoryModel>> betMoveModel;

  private:
    bool own(const json::Text& userKey) const;
    void border(std::int32_t box);
    int face(int die) const;
};

}  // namespace quorva::games::dice
