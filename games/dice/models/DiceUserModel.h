/*
 * Joins two kinds of player state: the account record and the local choices and touch values of
 * the screen. Account changes send UPDATE, while the bet and move choices go through local() and
 * send UPDATE_LOCAL_ITEM. Touch, drag, pre-move and on-game values are stored silently. The total
 * getters read the account record directly, so they follow UpdateItem and Resets with no copy to
 * keep in step.
 */
#pragma once

#include <memory>
#include <string_view>

#include "games/dice/models/IDiceUserModel.h"
#include "platform/ioc/EventDispatcher.h"
#include "platform/ioc/Injector.h"

namespace quorva::games::dice {

// Starts with bet 10 % on Big, a move of 100 % from Small to Big, bet mode on,
// and a fresh account record that it keeps for its whole life.
class DiceUserModel : public IDiceUserModel {
  public:
    static constexpr std::string_view UPDATE = "dice_user_update";
    static constexpr std::string_view UPDATE_LOCAL_ITEM = "dice_user_update_local_item";
    // Seconds: the longest pause between the two taps of a double tap.
    static constexpr float TimeDelay = 1.0f;

    void inject(ioc::Injector& injector) { dispatcher = injector.get<ioc::EventDispatcher>(); }

    // The pointer stays the same for the model's life; only the fields behind it change. Writing
    // to them directly would skip the UPDATE event.
    const std::shared_ptr<protocol::dice::DiceUserItem>& DiceUserItem() const override {
        return _diceUserItem;
    }
    void DiceUserItem(const protocol::dice::DiceUserItem& item) override;
    bool IsOnGame() const override { return isOnGame_; }
    // Plain store with no event, so code that depends on this flag has to read it.
    void IsOnGame(bool value) override { isOnGame_ = value; }
    std::int32_t BetPercent() const override { return _betPercent; }
    // BetPercent(25) stores 25 and sends UPDATE_LOCAL_ITEM. The number is not checked against a
    // range here.
    void BetPercent(std::int32_t value) override { local(_betPercent, value); }
    std::int32_t MovePercent() const override { return _movePercent; }
    bool IsBetMode() const override { return _isBet; }
    void IsBetMode(bool value) override { local(_isBet, value); }
    std::int32_t BetOn() const override { return _betOn; }
    void BetOn(std::int32_t value) override { local(_betOn, value); }
    std::int32_t MoveFrom() const override { return _moveFrom; }
    void MoveFrom(std::int32_t value) override { local(_moveFrom, value); }
    std::int32_t MoveTo() const override { return _moveTo; }
    void MoveTo(std::int32_t value) override { local(_moveTo, value); }
    std::int32_t StartClickOn() const override { return startClickOn_; }
    // The click, touch and time setters below send no event either.
    void StartClickOn(std::int32_t value) override { startClickOn_ = value; }
    std::int32_t EndClickOn() const override { return endClickOn_; }
    void EndClickOn(std::int32_t value) override { endClickOn_ = value; }
    ui::Vec2 TouchPos() const override { return touchPos_; }
    void TouchPos(ui::Vec2 value) override { touchPos_ = value; }
    float TimeClicked() const override { return timeClicked_; }
    void TimeClicked(float value) override { timeClicked_ = value; }
    // Taken from the held record at each call: once Resets has run, this and the three getters
    // below return 0.
    std::int64_t TotalBetAmount() const override { return _diceUserItem->BetCredit; }
    std::int64_t TotalMoveAmount() const override { return _diceUserItem->MoveCredit; }
    std::int64_t TotalHoldAmount() const override { return _diceUserItem->HoldCredit; }
    std::int32_t LimitBetMove() const override { return _diceUserItem->LimitCount; }
    std::int32_t PreMoveFrom() const override { return preMoveFrom_; }
    void PreMoveFrom(std::int32_t value) override { preMoveFrom_ = value; }
    std::int32_t PreMoveTo() const override { return preMoveTo_; }
    void PreMoveTo(std::int32_t value) override { preMoveTo_ = value; }
    bool IsDrag() const override { return isDrag_; }
    void IsDrag(bool value) override { isDrag_ = value; }
    // Another name for the DiceUserItem setter, with the same copy and the same single UPDATE
    // event.
    void UpdateItem(const protocol::dice::DiceUserItem& item) override { DiceUserItem(item); }
    void UpdateCredit(std::int64_t credit) override;
    void Resets() override;

    std::shared_ptr<ioc::EventDispatcher> dispatcher;

  private:
    // One T serves both parameters, so the field and the value must have the same type. The event
    // goes out even when the value is unchanged, and it follows the store so that listeners can
    // read the new value.
    template <class T>
    void local(T& field, T value) {
        field = value;
        announce(UPDATE_LOCAL_ITEM);
    }
    void announce(std::string_view name);

    std::int32_t _betPercent = 10;
    // No setter here changes this, so MovePercent() stays at 100.
    std::int32_t _movePercent = 100;
    // These are box numbers of the kind DiceItemModel uses as keys: 7 is Small and 8 is Big.
    std::int32_t _moveFrom = 7;
    std::int32_t _moveTo = 8;
    std::int32_t _betOn = 8;
    bool _isBet = true;
    bool isOnGame_ = false;
    std::int32_t preMoveFrom_ = 0;
    std::int32_t preMoveTo_ = 0;
    std::int32_t startClickOn_ = 0;
    std::int32_t endClickOn_ = 0;
    ui::Vec2 touchPos_;
    float timeClicked_ = 0;
    // Made together with the model, so the total getters can follow the pointer before any account
    // data has arrived.
    std::shared_ptr<protocol::dice::DiceUserItem> _diceUserItem =
        std::make_shared<protocol::dice::DiceUserItem>();
    bool isDrag_ = false;
};

}  // namespace quorva::games::dice
