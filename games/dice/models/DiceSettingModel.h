/*
 * Stores the table setting without a check or an event, so setting null empties it again and
 * readers such as DiceMessageModel::Remove_10 test the pointer first.
 */
#pragma once

#include "games/dice/models/IDiceSettingModel.h"

namespace quorva::games::dice {

// A plain holder; none at first.
class DiceSettingModel : public IDiceSettingModel {
  public:
    const std::shared_ptr<protocol::dice::DiceSettingItem>& DiceSettingItem() const override {
        return _diceSettingItem;
    }
    void DiceSettingItem(std::shared_ptr<protocol::dice::DiceSettingItem> item) override {
        _diceSettingItem = std::move(item);
    }

  private:
    std::shared_ptr<protocol::dice::DiceSettingItem> _diceSettingItem;
};

}  // namespace quorva::games::dice
