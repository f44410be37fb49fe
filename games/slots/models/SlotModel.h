/*
 * Holds the state of the watched slot machine for other code to read. The machine and spin live in
 * shared objects that are overwritten in place, while the wins are stored by value and read
 * through const references. SetSpinItem is the one setter that dispatches; the others store
 * silently, so a reader has to ask for those values. Its event does not cover wins that are stored
 * after it.
 */
#pragma once

#include <memory>
#include <vector>

#include "games/slots/models/SlotModelBase.h"
#include "protocol/slots/SlotCodes.h"
#include "protocol/slots/SlotItems.h"

namespace quorva::games::slots {

using protocol::PayTypes;

// The watched machine, its last spin and wins, and the bet level.
class ISlotModel {
  public:
    virtual ~ISlotModel() = default;

    virtual PayTypes PayType() const = 0;
    // Sets the level directly and without an event; the next spin with a valid bet level replaces
    // it.
    virtual void PayType(PayTypes value) = 0;
    virtual bool CheckTriggerBonus() const = 0;
    // Stored for the callers; this model neither raises nor clears the flag by itself, not even
    // when a new spin arrives.
    virtual void CheckTriggerBonus(bool value) = 0;
    virtual bool IsSpectator() const = 0;
    virtual void IsSpectator(bool value) = 0;

    // The held machine; the same object for the model's life.
    virtual std::shared_ptr<protocol::slots::MachineItem> GetMachineItem() const = 0;
    // Copies the machine's ten description fields, not its statistics.
    virtual void SetMachineItem(const protocol::slots::MachineItem& value) = 0;
    // The same object for the model's life, so a caller that needs an old spin must copy it before
    // the next SetSpinItem.
    virtual std::shared_ptr<protocol::slots::SpinItem> GetSpinItem() const = 0;
    // Copies the spin and adopts its bet level (1, 3 or 5; any other value
    // keeps the current level), then dispatches "update_spin_item".
    virtual void SetSpinItem(const protocol::slots::SpinItem& value) = 0;

    // Refers to the model's own list; do not keep references to its elements across a call of the
    // setter, which replaces them.
    virtual const std::vector<protocol::slots::WinItem>& LineWinList() const = 0;
    // Replaces the whole list, so an empty vector clears the wins.
    virtual void LineWinList(std::vector<protocol::slots::WinItem> value) = 0;
    virtual const protocol::slots::WinItem& ScatterWinItem() const = 0;
    virtual void ScatterWinItem(protocol::slots::WinItem value) = 0;
    virtual const protocol::slots::WinItem& BonusWinItem() const = 0;
    virtual void BonusWinItem(protocol::slots::WinItem value) = 0;
};

class SlotModel : public ISlotModel, public SlotModelBase {
  public:
    // Declared, never dispatched.
    static constexpr std::string_view UPDATE = "slot_update";
    // Sent without payload; listeners fetch the spin and the level from the model.
    static constexpr std::string_view UPDATE_SPIN_ITEM = "update_spin_item";

    PayTypes PayType() const override { return payType_; }
    void PayType(PayTypes value) override { payType_ = value; }
    bool CheckTriggerBonus() const override { return checkTriggerBonus_; }
    void CheckTriggerBonus(bool value) override { checkTriggerBonus_ = value; }
    bool IsSpectator() const override { return isSpectator_; }
    void IsSpectator(bool value) override { isSpectator_ = value; }

    std::shared_ptr<protocol::slots::MachineItem> GetMachineItem() const override {
        return machineItem_;
    }
    void SetMachineItem(const protocol::slots::MachineItem& value) override;
    std::shared_ptr<protocol::slots::SpinItem> GetSpinItem() const override { return spinItem_; }
    void SetSpinItem(const protocol::slots::SpinItem& value) override;

    const std::vector<protocol::slots::WinItem>& LineWinList() const override {
        return lineWinList_;
    }
    void LineWinList(std::vector<protocol::slots::WinItem> value) override {
        // The parameter is already the callee's own copy, so moving it avoids a second one; a
        // caller may move its list in as well.
        lineWinList_ = std::move(value);
    }
    const protocol::slots::WinItem& ScatterWinItem() const override { return scatterWinItem_; }
    void ScatterWinItem(protocol::slots::WinItem value) override {
        scatterWinItem_ = std::move(value);
    }
    const protocol::slots::WinItem& BonusWinItem() const override { return bonusWinItem_; }
    void BonusWinItem(protocol::slots::WinItem value) override { bonusWinItem_ = std::move(value); }

  private:
    // Never null, which SetMachineItem relies on when it writes through the pointer.
    std::shared_ptr<protocol::slots::MachineItem> machineItem_ =
        std::make_shared<protocol::slots::MachineItem>();
    std::shared_ptr<protocol::slots::SpinItem> spinItem_ =
        std::make_shared<protocol::slots::SpinItem>();
    std::vector<protocol::slots::WinItem> lineWinList_;
    protocol::slots::WinItem scatterWinItem_;
    protocol::slots::WinItem bonusWinItem_;
    // Applies until a level is set or a spin brings a valid one; a first spin with an invalid
    // level leaves it at Max.
    PayTypes payType_ = PayTypes::Max;
    bool checkTriggerBonus_ = false;
    bool isSpectator_ = false;
};

}  // namespace quorva::games::slots
