#pragma once

#include <memory>

#include "games/dice/models/DiceRecords.h"

namespace quorva::games::dice {

// The current game's setting: none until the first snapshot or event 167.
class IDiceSettingModel {
  public:
    virtual ~IDiceSettingModel() = default;

    virtual const std::shared_ptr<protocol::dice::DiceSettingItem>& DiceSettingItem() const = 0;
    virtual void DiceSettingItem(std::shared_ptr<protocol::dice::DiceSettingItem> item) = 0;
};

}  // namespace quorva::games::dice
