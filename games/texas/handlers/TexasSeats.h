#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/models/IMainUserModel.h"
#include "common/rooms/RoomUserListModel.h"
#include "games/texas/models/ManagerPlayerModel.h"
#include "protocol/texas/TexasSeatItems.h"

namespace quorva::games::texas {

// What the Texas handlers share about seats: the own user, the avatar and
// gender texts of the room user list, and the seat records made from a
// server PlayerItem.
namespace seats {

inline constexpr std::int32_t kCount = ManagerPlayerModel::kSeatCount;

inline bool isSeat(std::int32_t index) {
    return index >= 0 && index < kCount;
}
// The signed-in user's key and name; empty when there is none.
std::string ownKey(const common::IMainUserModel* user);
std::string ownName(const common::IMainUserModel* user);
// The seat of the signed-in user, or null.
PlayerModelPtr own(const IManagerPlayerModel& players, const common::IMainUserModel* user);
// Avatar address and gender slug of the room user list's entry; empty
// texts for a user the list does not hold.
void describe(ITexasHoldemPlayerModel& seat, const common::IRoomUserListModel* users,
              const std::string& userKey);
// A seat record of the item's player, money, status and times.
std::shared_ptr<TexasHoldemPlayerModel> fromItem(const protocol::texas::PlayerItem& item,
                                                 const common::IRoomUserListModel* users);
// Exactly two card ids; otherwise none (the seat keeps its cards).
std::optional<Cards> pair(const std::optional<std::vector<std::int32_t>>& ids);

}  // namespace seats
}  // namespace quorva::games::texas
