#pragma once

#include <cstdint>
#include <memory>

#include "common/context/MediatedView.h"
#include "common/models/SoundModel.h"
#include "games/dice/models/IDiceBetMoveHistoryModel.h"
#include "games/dice/models/IDiceItemModel.h"
#include "games/dice/models/IDiceStateModel.h"
#include "games/dice/models/IDiceUserModel.h"
#include "games/dice/models/IDiceWinModel.h"
#include "games/dice/views/MobileDiceItem/DiceBoxGesture.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/ioc/EventKey.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEvents.h"

namespace quorva::games::dice {

// One bet box of the phone table (`diceCode` 1 to 8 from the template): the
// amount staked on it, a yellow border where the player has staked, the win
// light and multiplier from the drawn dice, and the touch gesture, which
// raises "CLICK_EVENT" (a bet) or "move_event" on the box's own dispatcher.
class MobileDiceItemView : public common::CloneableView<MobileDiceItemView>,
                           public ui::PointerDownHandler,
                           public ui::PointerUpHandler,
                           public ui::PointerEnterHandler,
                           public ui::PointerExitHandler {
  public:
    static constexpr ioc::Key<std::uint8_t> CLICK_EVENT{"CLICK_EVENT"};
    static constexpr ioc::Key<> MOVE_EVENT{"move_event"};

    // Sets the references up; false (logged) for a box outside 1 to 8 or one
    // the item model does not hold, which then stays inert.
    bool init();
    void diceItemUpdate(const DiceItem& item);
    void OnBet(const BetItem& bet);
    void OnMove(const MoveItem& move);
    void CheckInteratable(bool on);
    void StateChange(std::int32_t state);
    void ShowDiceWin(bool on);
    void click();

    // Pointer notices, in the canvas's units (screen pixels over its scale).
    void onPointerDown(const ui::PointerEventData& e) override;
    void onPointerUp(const ui::PointerEventData& e) override;
    void onPointerEnter(const ui::PointerEventData& e) override;
    void onPointerExit(const ui::PointerEventData& e) override;
    void onFixedUpdate() override;
    // The same, for code that feeds the gesture without a pointer.
    void touchDown(ui::Vec2 world, float now);
    void touchUp();
    void pointerEnter();
    void pointerExit();
    void fixedStep(ui::Vec2 pointer);

    std::int32_t diceCode = 0;
    engine::Ref<ui::Text> TxtMoneyBet;
    engine::Ref<ui::Image> BoderDice;
    engine::Ref<engine::GameObject> HighLightWin;
    ui::Color ColorWhite = ui::Color::white();
    ui::Color ColorYellow{1, 0.92f, 0.016f, 1};
    engine::Ref<ui::Text> TxtWinRate;

    engine::NotCopied<std::shared_ptr<DiceItem>> diceItem;
    engine::NotCopied<std::shared_ptr<IDiceUserModel>> diceUserModel;
    engine::NotCopied<std::shared_ptr<IDiceWinModel>> diceWinModel;
    engine::NotCopied<std::shared_ptr<IDiceBetMoveHistoryModel>> diceBetMoveHistoryModel;
    engine::NotCopied<std::shared_ptr<IDiceItemModel>> diceItemModel;
    engine::NotCopied<std::shared_ptr<common::ISoundModel>> roomSoundModel;
    engine::NotCopied<std::shared_ptr<IDiceStateModel>> diceStateModel;

    int winCount = 0;
    bool isHold() const { return gesture_.isHold(); }

  private:
    bool own(const json::Text& userKey) const;
    void setBorder(bool staked);
    void reset();
    void countWins(int dice);
    void handle(DiceBoxGesture::Outcome outcome);
    ui::Vec2 toWorld(ui::Vec2 screen) const;
    float now() const;

    engine::NotCopied<DiceBoxGesture> gesture_{DiceBoxGesture(0)};
    engine::Ref<ui::Button> button_;
};

}  // namespace quorva::games::dice
