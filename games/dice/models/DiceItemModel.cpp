/*
 * Holds the amount on each bet box in a list of number and record pairs, and tells listeners when
 * an amount changes. Add fills the list without an event. Update finds or makes a record, changes
 * its amount in place and passes it to announce; ResetAll does the same with zero for each held
 * box. The records are shared pointers, so code that got one from DiceItem or ListDiceItem sees
 * later amounts without asking again.
 */
#include "games/dice/models/DiceItemModel.h"

#include <algorithm>
#include <limits>

#include "platform/log/Log.h"
#include "protocol/dice/DiceCodes.h"

namespace quorva::games::dice {
namespace {

// a + b, held at the nearest end of the 64-bit range instead of wrapping.
std::int64_t saturatingAdd(std::int64_t a, std::int64_t b, std::int32_t key) {
    // The builtin reports overflow without the undefined behaviour of a plain signed addition.
    std::int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) {
        return sum;
    }
    log::warning("DiceItemModel::Update box " + std::to_string(key) + ": " + std::to_string(a) +
                 " + " + std::to_string(b) + " is beyond the 64-bit range; held at the limit");
    // A sum can overflow only when both operands have the same sign, so the sign of b alone picks
    // the end: the maximum plus 1 stays at the maximum, the minimum plus -1 at the minimum.
    return b > 0 ? std::numeric_limits<std::int64_t>::max()
                 : std::numeric_limits<std::int64_t>::min();
}

}  // namespace

// Key 3 gives "dice_item_3_update", the same text as DICE_ITEM_3_UPDATE, so the pattern and those
// constants must change together.
std::string DiceItemModel::BoxEvent(std::int32_t key) {
    return "dice_item_" + std::to_string(key) + "_update";
}

std::shared_ptr<protocol::dice::DiceItem> DiceItemModel::DiceItem(std::int32_t key) const {
    const auto it = std::find_if(dices.begin(), dices.end(),
                                 [key](const auto& box) { return box.first == key; });
    return it == dices.end() ? nullptr : it->second;
}

void DiceItemModel::Add(std::shared_ptr<protocol::dice::DiceItem> item) {
    if (!item) {
        log::warning("DiceItemModel::Add no box given");
        return;
    }
    const std::int32_t key = item->ID;
    // The first record for a number stays; a later one with the same ID is dropped, amount
    // included, without a log line.
    if (DiceItem(key)) {
        return;
    }
    dices.emplace_back(key, std::move(item));
}

void DiceItemModel::announce(std::int32_t key,
                             const std::shared_ptr<protocol::dice::DiceItem>& item) {
    if (dispatcher) {
        dispatcher->dispatch(BoxEvent(key), item);
        dispatcher->dispatch(UPDATE_CHIP, item);
    }
}

void DiceItemModel::Update(std::int32_t key, std::int64_t amount) {
    auto item = DiceItem(key);
    if (!item) {
        // Before the snapshot no box is held. After it, a box the snapshot
        // left out gets its record here, so its stakes show from now on.
        const bool box = key >= static_cast<std::int32_t>(protocol::DiceCode::One) &&
                         key <= static_cast<std::int32_t>(protocol::DiceCode::Big);
        // An empty list means the snapshot is still to come. Making a record then would cause Add
        // to skip the snapshot's own record for that box.
        if (dices.empty() || !box) {
            return;
        }
        log::warning("DiceItemModel::Update box " + std::to_string(key) +
                     " was not in the table's snapshot; its record starts now");
        item = std::make_shared<protocol::dice::DiceItem>();
        item->ID = static_cast<std::uint8_t>(key);
        // The pointer is copied, not moved, because the lines below still use item.
        dices.emplace_back(key, item);
    }
    item->Amount = saturatingAdd(item->Amount, amount, key);
    announce(key, item);
}

void DiceItemModel::ResetAll() {
    for (const auto& [key, item] : dices) {
        // The records stay in the list, so it does not count as empty afterwards and Update goes
        // on accepting boxes.
        item->Amount = 0;
        announce(key, item);
    }
}

std::vector<std::shared_ptr<protocol::dice::DiceItem>> DiceItemModel::ListDiceItem() const {
    // The vector is the caller's own to sort or trim, but its pointers lead to the held records.
    std::vector<std::shared_ptr<protocol::dice::DiceItem>> out;
    out.reserve(dices.size());
    for (const auto& box : dices) {
        out.push_back(box.second);
    }
    return out;
}

}  // namespace quorva::games::dice
