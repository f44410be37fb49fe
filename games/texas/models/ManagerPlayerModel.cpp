/*
 * Keeps the seated players in a vector of key and model pairs and answers lookups by scanning it
 * from the front. Key lookups compare the stored key, while seat lookups ask the models
 * themselves. Server and client seats are converted by the one offset DifPosServer_, modulo nine.
 */
#include "games/texas/models/ManagerPlayerModel.h"

#include <algorithm>

#include "platform/log/Log.h"
#include "protocol/texas/TexasCodes.h"

namespace quorva::games::texas {
namespace {

using protocol::texas::KeyStatusPlayer;

constexpr std::int32_t status(KeyStatusPlayer value) {
    return static_cast<std::int32_t>(value);
}

// Skips entries holding a null model, so the predicate can take a reference; null means no match.
template <class Pred>
PlayerModelPtr firstWhere(const PlayerDictionary& players, Pred pred) {
    const auto it = std::find_if(players.begin(), players.end(), [&](const auto& entry) {
        return entry.second && pred(*entry.second);
    });
    return it == players.end() ? nullptr : it->second;
}

}  // namespace

void ManagerPlayerModel::PlayerSitdown(PlayerModelPtr info) {
    if (!info) {
        return;
    }
    // The key is copied out before info is moved into the dictionary.
    std::string key = info->UserKey();
    const bool seated = std::any_of(players_.begin(), players_.end(),
                                    [&](const auto& entry) { return entry.first == key; });
    if (!seated) {
        players_.emplace_back(std::move(key), std::move(info));
    }
}

void ManagerPlayerModel::PlayerUnSitdown(const std::string& userKey) {
    const auto it = std::find_if(players_.begin(), players_.end(),
                                 [&](const auto& entry) { return entry.first == userKey; });
    if (it == players_.end()) {
        return;
    }
    // Clearing comes before the erase, so any other holder of this shared model sees the player
    // gone too.
    if (it->second) {
        it->second->ClearData();
    }
    players_.erase(it);
}

PlayerModelPtr ManagerPlayerModel::GetPlayer(const std::string& userKey) const {
    if (userKey.empty()) {
        return nullptr;
    }
    const auto it = std::find_if(players_.begin(), players_.end(),
                                 [&](const auto& entry) { return entry.first == userKey; });
    return it == players_.end() ? nullptr : it->second;
}

PlayerModelPtr ManagerPlayerModel::GetPlayer(std::int32_t posOnServer) const {
    return firstWhere(players_, [&](const auto& p) { return p.PosOnServer() == posOnServer; });
}

PlayerModelPtr ManagerPlayerModel::GetPlayerByPos(std::int32_t posOnClient) const {
    return firstWhere(players_, [&](const auto& p) { return p.PosOnClient() == posOnClient; });
}

void ManagerPlayerModel::UpdateInfoPlayer(const std::string& userKey,
                                          const ITexasHoldemPlayerModel& info) {
    // Changes the seated model in place, so its holders see the new values; seats, cards and
    // IsOnGame are left alone.
    const PlayerModelPtr player = GetPlayer(userKey);
    if (!player) {
        log::error("player == null");
        return;
    }
    player->AvatarKey(info.AvatarKey());
    player->UserKey(info.UserKey());
    player->Username(info.Username());
    player->Credit(info.Credit());
    player->CurrentBet(info.CurrentBet());
    player->StatusPlayer(info.StatusPlayer());
    player->TotalMoneyOnTable(info.TotalMoneyOnTable());
    player->RemainTime(info.RemainTime());
    player->CurrentBetMin(info.CurrentBetMin());
    player->IsBet(info.IsBet());
}

void ManagerPlayerModel::ResetIsBet() {
    for (const auto& [key, player] : players_) {
        // Players not dealt in or folded keep their flag as it was.
        if (!player || !player->IsOnGame() ||
            player->StatusPlayer() == status(KeyStatusPlayer::Fold)) {
            continue;
        }
        // True only for an all-in player, who thus counts as having acted; others go back to
        // false.
        player->IsBet(player->StatusPlayer() == status(KeyStatusPlayer::AllIn));
    }
}

std::int32_t ManagerPlayerModel::GetPosOnServer(std::int32_t posOnClient) const {
    return (posOnClient + DifPosServer_) % kSeatCount;
}

std::int32_t ManagerPlayerModel::GetPosOnClient(std::int32_t posOnServer) const {
    // Adding nine keeps the dividend from going negative, since % keeps its sign. With offset 7,
    // server seat 2 gives (2 - 7 + 9) % 9 = 4, and GetPosOnServer(4) gives 11 % 9 = 2.
    return (posOnServer - DifPosServer_ + kSeatCount) % kSeatCount;
}

}  // namespace quorva::games::texas
