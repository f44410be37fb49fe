#pragma once

#include <memory>
#include <vector>

#include "protocol/dice/BetItem.h"
#include "protocol/dice/DealerItem.h"
#include "protocol/dice/DiceCodes.h"
#include "protocol/dice/DiceItem.h"
#include "protocol/dice/DiceProgressiveItem.h"
#include "protocol/dice/DiceStatusItem.h"
#include "protocol/dice/DiceTourItem.h"
#include "protocol/dice/DiceUserItem.h"

// The server's records as the dice models hold them: by shared reference, so
// the record a handler passes in is the one a screen gets back.
namespace quorva::games::dice {

using protocol::dice::BetItem;
using protocol::dice::DealerItem;
using protocol::dice::DiceCode;
using protocol::dice::DiceItem;
using protocol::dice::DiceProgressiveItem;
using protocol::dice::DiceSettingItem;
using protocol::dice::DiceStateCode;
using protocol::dice::DiceTourItem;
using protocol::dice::DiceUserItem;
using protocol::dice::DiceWinItem;
using protocol::dice::HistoryItem;
using protocol::dice::MoveItem;
using protocol::dice::WinItem;

// Decoded values as shared records, in order.
template <class T>
std::vector<std::shared_ptr<T>> shareAll(std::vector<T> values) {
    std::vector<std::shared_ptr<T>> out;
    out.reserve(values.size());
    for (T& value : values) {
        out.push_back(std::make_shared<T>(std::move(value)));
    }
    return out;
}

}  // namespace quorva::games::dice
