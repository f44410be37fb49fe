#pragma once

#include <cstdint>
#include <memory>

#include "games/dice/models/DiceRecords.h"
#include "platform/ui/Geometry.h"

namespace quorva::games::dice {

// The player's own account at the table, the local bet and move choice, and
// the gesture state the phone boxes, controls and chips share. The local
// choice setters dispatch "dice_user_update_local_item" every time; the plain
// values dispatch nothing.
class IDiceUserModel {
  public:
    virtual ~IDiceUserModel() = default;

    // The model's own record, the same object for the model's life.
    virtual const std::shared_ptr<protocol::dice::DiceUserItem>& DiceUserItem() const = 0;
    // Copies the account fields into the held record; "dice_user_update".
    virtual void DiceUserItem(const protocol::dice::DiceUserItem& item) = 0;
    virtual bool IsOnGame() const = 0;
    virtual void IsOnGame(bool value) = 0;
    virtual std::int32_t BetPercent() const = 0;
    virtual void BetPercent(std::int32_t value) = 0;
    virtual std::int32_t MovePercent() const = 0;
    virtual bool IsBetMode() const = 0;
    virtual void IsBetMode(bool value) = 0;
    virtual std::int32_t BetOn() const = 0;
    virtual void BetOn(std::int32_t value) = 0;
    virtual std::int32_t MoveFrom() const = 0;
    virtual void MoveFrom(std::int32_t value) = 0;
    virtual std::int32_t MoveTo() const = 0;
    virtual void MoveTo(std::int32_t value) = 0;
    virtual std::int32_t StartClickOn() const = 0;
    virtual void StartClickOn(std::int32_t value) = 0;
    virtual std::int32_t EndClickOn() const = 0;
    virtual void EndClickOn(std::int32_t value) = 0;
    virtual ui::Vec2 TouchPos() const = 0;
    virtual void TouchPos(ui::Vec2 value) = 0;
    virtual float TimeClicked() const = 0;
    virtual void TimeClicked(float value) = 0;
    virtual std::int64_t TotalBetAmount() const = 0;
    virtual std::int64_t TotalMoveAmount() const = 0;
    virtual std::int64_t TotalHoldAmount() const = 0;
    virtual std::int32_t LimitBetMove() const = 0;
    virtual std::int32_t PreMoveFrom() const = 0;
    virtual void PreMoveFrom(std::int32_t value) = 0;
    virtual std::int32_t PreMoveTo() const = 0;
    virtual void PreMoveTo(std::int32_t value) = 0;
    virtual bool IsDrag() const = 0;
    virtual void IsDrag(bool value) = 0;
    // The same as setting DiceUserItem.
    virtual void UpdateItem(const protocol::dice::DiceUserItem& item) = 0;
    // The held Credit; "dice_user_update".
    virtual void UpdateCredit(std::int64_t credit) = 0;
    // The game's totals, limit count and contestant flag to zero, Credit kept;
    // "dice_user_update".
    virtual void Resets() = 0;
};

}  // namespace quorva::games::dice
