#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "games/dice/models/DiceRecords.h"

namespace quorva::games::dice {

// The bet boxes by number, in the order they were added. A box is announced
// with "dice_item_N_update" and then "update_chip", both with the box.
class IDiceItemModel {
  public:
    virtual ~IDiceItemModel() = default;

    // The held box with that number, or none.
    virtual std::shared_ptr<protocol::dice::DiceItem> DiceItem(std::int32_t key) const = 0;
    // Holds the box under its ID unless that number is held already. No dispatch.
    virtual void Add(std::shared_ptr<protocol::dice::DiceItem> item) = 0;
    // Adds a signed amount to a held box and announces it; other numbers: nothing.
    virtual void Update(std::int32_t key, std::int64_t amount) = 0;
    // Every held box to 0, each announced in insertion order.
    virtual void ResetAll() = 0;
    virtual std::vector<std::shared_ptr<protocol::dice::DiceItem>> ListDiceItem() const = 0;
};

}  // namespace quorva::games::dice
