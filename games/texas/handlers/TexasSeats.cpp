/*
 * Helpers that read the own user and turn server data into seat records. They keep no state, and
 * missing data becomes empty text or an empty result, so callers test for empty instead of null.
 */
#include "games/texas/handlers/TexasSeats.h"

namespace quorva::games::texas::seats {

std::string ownKey(const common::IMainUserModel* user) {
    const auto item = user ? user->UserItem() : nullptr;
    return item && item->UserKey ? *item->UserKey : std::string();
}

std::string ownName(const common::IMainUserModel* user) {
    const auto item = user ? user->UserItem() : nullptr;
    return item && item->UserName ? *item->UserName : std::string();
}

// Without a signed-in user the lookup runs with an empty key.
PlayerModelPtr own(const IManagerPlayerModel& players, const common::IMainUserModel* user) {
    return players.GetPlayer(ownKey(user));
}

// Both texts are set even when nothing was found, so values from an earlier call are cleared.
void describe(ITexasHoldemPlayerModel& seat, const common::IRoomUserListModel* users,
              const std::string& userKey) {
    const auto* entry = users ? users->GetUserItem(userKey) : nullptr;
    std::string avatar;
    std::string gender;
    if (entry != nullptr) {
        if (entry->AvatarItem && entry->AvatarItem->AvatarUrl) {
            avatar = *entry->AvatarItem->AvatarUrl;
        }
        if (entry->GenderTypeItem && entry->GenderTypeItem->Slug) {
            gender = *entry->GenderTypeItem->Slug;
        }
    }
    seat.AvatarKey(avatar);
    seat.GenderKey(gender);
}

// Positions, cards and thinking time are not filled here; the caller sets them, as the status
// handler does.
std::shared_ptr<TexasHoldemPlayerModel> fromItem(const protocol::texas::PlayerItem& item,
                                                 const common::IRoomUserListModel* users) {
    auto seat = std::make_shared<TexasHoldemPlayerModel>();
    const std::string key = item.UserKey.value_or("");
    describe(*seat, users, key);
    seat->UserKey(key);
    seat->Username(item.UserName.value_or(""));
    seat->Credit(item.Credit);
    seat->CurrentBet(item.CurrentBet);
    seat->StatusPlayer(item.Status);
    seat->TotalMoneyOnTable(item.TotalMoneyOnTable);
    seat->RemainTime(item.RemainTime);
    return seat;
}

// The ids 12 and 40 give a pair in that order; a list of one or three gives none.
std::optional<Cards> pair(const std::optional<std::vector<std::int32_t>>& ids) {
    if (!ids || ids->size() != 2) {
        return std::nullopt;
    }
    return Cards{(*ids)[0], (*ids)[1]};
}

}  // namespace quorva::games::texas::seats
