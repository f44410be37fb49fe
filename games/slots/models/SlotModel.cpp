/*
 * Copies a received machine or spin field by field into objects the model already holds, so
 * pointers handed out earlier show the new values. A spin also decides the bet level, and its
 * event goes out last, when item and level are both in place.
 */
#include "games/slots/models/SlotModel.h"

#include "platform/log/Log.h"

namespace quorva::games::slots {

void SlotModel::SetMachineItem(const protocol::slots::MachineItem& value) {
    auto& held = *machineItem_;
    held.MachineId = value.MachineId;
    held.RoomId = value.RoomId;
    held.UserKey = value.UserKey;
    held.UserName = value.UserName;
    held.LimitCount = value.LimitCount;
    held.MachineLevel = value.MachineLevel;
    held.Credit = value.Credit;
    held.BetAmountPerLine = value.BetAmountPerLine;
    held.BetValueMax = value.BetValueMax;
    held.TotalLine = value.TotalLine;
}

void SlotModel::SetSpinItem(const protocol::slots::SpinItem& value) {
    auto& held = *spinItem_;
    held.MachineId = value.MachineId;
    held.BetCreditPerLine = value.BetCreditPerLine;
    held.UserKey = value.UserKey;
    held.UserName = value.UserName;
    held.TotalWinPoint = value.TotalWinPoint;
    held.TotalWinAmount = value.TotalWinAmount;
    held.IsAuto = value.IsAuto;
    const auto level = static_cast<PayTypes>(static_cast<std::int32_t>(value.BetCreditPerLine));
    // Both tests are needed: the first rejects a number that the cast to 32 bits changed, the
    // second one that is no bet level. A 3 passes both; a 2 survives the cast but is no member, so
    // payType_ stays.
    if (value.BetCreditPerLine == static_cast<std::int32_t>(level) && protocol::isMember(level)) {
        payType_ = level;
    } else {
        log::warning("SlotModel:: kept bet level " +
                     std::to_string(static_cast<std::int32_t>(payType_)) + ", not " +
                     std::to_string(value.BetCreditPerLine));
    }
    announce(UPDATE_SPIN_ITEM);
}

}  // namespace quorva::games::slots
