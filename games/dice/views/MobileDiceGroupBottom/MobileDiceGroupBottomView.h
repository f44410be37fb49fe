/*
 * Puts a dice player's money, current bet or move choice and stake totals on screen, and turns
 * button presses into keyed events for outside code to act on. Data comes in through the Update
 * methods, StateChange and the public model fields, while presses go through the OnClick handlers.
 * The three percentage handlers share one private method, pickPercent, so a change to how a choice
 * is made belongs there and not in each handler.
 */
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "common/behaviours/ScoreManager.h"
#include "common/context/MediatedView.h"
#include "common/crosscontext/IBankModel.h"
#include "common/models/SoundModel.h"
#include "games/dice/models/IDiceDealerModel.h"
#include "games/dice/models/IDiceUserModel.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/ioc/EventKey.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "protocol/shared/UserItem.h"

namespace quorva::games::dice {

// The phone table's bottom strip: the counting balance, the Bet and Move
// buttons naming the current choice, the bet-size picker and the game's bet,
// move and hold totals. Raises its four view events; sends nothing.
class MobileDiceGroupBottomView : public common::CloneableView<MobileDiceGroupBottomView> {
  public:
    // The bet and move keys carry no payload, so a listener has to take the box or amount from
    // somewhere other than the event.
    static constexpr ioc::Key<> EVENT_ONCLICK_BTNBET{"event_onclick_btnbet"};
    static constexpr ioc::Key<> EVENT_ONCLICK_BTNMOVE{"event_onclick_btnmove"};
    // Carries one 32-bit integer, unlike the three keys around it, so a listener has to accept
    // that type.
    static constexpr ioc::Key<std::int32_t> EVENT_ONCLICK_BTNBETPERCEN{
        "event_onclick_btnbetpercen"};
    static constexpr ioc::Key<> CLICK_BUYIN_EVENT{"click_buyin_event"};

    void init();
    void UpdateMoneyUser(std::int64_t money);
    void UpdatePlayerDealer(const std::shared_ptr<DealerItem>& dealer);
    void OnBet();
    void OnMove();
    void UpdateBtnBet();
    void UpdateBtnMove();
    void StateChange(std::int32_t state);
    void OnClickBet();
    void OnClickMove();
    void OnClickPlay();
    void OnClickCurrentPercent();
    // These handlers pass a position from 0 to 2, not a percentage. That is the index range of the
    // three-element array percentButtons returns, so a fourth choice needs a larger array as well
    // as another handler.
    void OnClickBetPercen10() { pickPercent(0); }
    void OnClickBetPercen20() { pickPercent(1); }
    void OnClickBetPercen30() { pickPercent(2); }
    void OnBuyInClick();
    void ShowBtnPlay();
    void HideBtnPlay();

    engine::Ref<common::ScoreManager> BalanceValue;
    engine::Ref<ui::Button> BtnPlay;
    engine::Ref<ui::Button> BtnPlus;
    engine::Ref<ui::Button> BtnBet;
    engine::Ref<ui::Text> TxtbtnBet;
    engine::Ref<ui::Button> BtnMove;
    engine::Ref<ui::Text> TxtbtnMove;
    engine::Ref<ui::Button> BtnCurrentPercent;
    engine::Ref<engine::GameObject> PanelPercent;
    engine::Ref<ui::Button> BtnBetPercent10;
    engine::Ref<ui::Button> BtnBetPercent20;
    engine::Ref<ui::Button> BtnBetPercent30;
    engine::Ref<engine::GameObject> ArrowPercent;
    engine::Ref<ui::Text> TxtBetBalance;
    engine::Ref<ui::Text> TxtMoveBalance;
    engine::Ref<ui::Text> TxtHoldBalance;

    // Ordinary members and not constants, so one instance can be given other percentages without
    // touching the rest.
    std::int32_t percent_1 = 10;
    std::int32_t percent_2 = 30;
    std::int32_t percent_3 = 50;

    engine::NotCopied<std::shared_ptr<IDiceUserModel>> diceUserModel;
    engine::NotCopied<std::shared_ptr<common::ISoundModel>> roomSoundModel;
    // Held by value, where the models around it are shared pointers: a change made to another
    // RoomItem object does not show up here.
    engine::NotCopied<protocol::RoomItem> roomItem;
    engine::NotCopied<std::shared_ptr<IDiceDealerModel>> diceDealerModel;
    engine::NotCopied<std::shared_ptr<common::IBankModel>> bankModel;

  private:
    std::int64_t credit() const;
    void play(std::string_view sound);
    void pickPercent(int index);
    // Takes the button by reference, so a caller must first have resolved its Ref to an existing
    // button.
    void showPercent(const ui::Button& source, std::int32_t value);
    void setArrow(bool open);
    // Points at the view's own Ref members and copies none of them. The pointers last only as long
    // as the view, and a non-null pointer does not mean that its Ref holds a button.
    std::array<engine::Ref<ui::Button>*, 3> percentButtons();
};

}  // namespace quorva::games::dice
