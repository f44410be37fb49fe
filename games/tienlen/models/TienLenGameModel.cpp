/*
 * Applies incoming updates to the table: its state, its seats and the revealed cards. Game infos
 * and statuses both run through GameState, which stores the number and then announces it, while
 * replacing a seat announces the seat index. Revealed cards are stored without an event, so a
 * caller that wants views refreshed has to signal it separately.
 */
#include "games/tienlen/models/TienLenGameModel.h"

#include "games/tienlen/TienLenEvent.h"
#include "games/tienlen/models/TienLenPlayerModel.h"
#include "games/tienlen/rules/CardIdReader.h"
#include "platform/log/Log.h"

namespace quorva::games::tienlen {
namespace {

bool isSeat(std::int32_t index) {
    return index >= 0 && index < protocol::tienlen::kSeatCount;
}

// Entry i of a per-seat list, none when the list or the entry is absent.
const protocol::tienlen::CardItem* entry(
    const protocol::tienlen::BySeat<protocol::tienlen::CardItem>& list, std::size_t i) {
    if (!list || i >= list->size() || !(*list)[i]) {
        return nullptr;
    }
    return &*(*list)[i];
}

}  // namespace

TienLenGameModel::TienLenGameModel() {
    // Seats must never be null, because the counting and lookup loops below dereference them
    // unchecked.
    for (auto& seat : players_) {
        seat = std::make_shared<TienLenPlayerModel>();
    }
    log::info("Instantiate New Tien Len Game Model");
}

void TienLenGameModel::GameState(std::int32_t state) {
    // The event follows every call, even when the number has not changed.
    state_ = state;
    if (dispatcher) {
        dispatcher->dispatch(TienLenEvent::Events::TIENLEN_GAME_STATE_CHANGED, state);
    }
}

void TienLenGameModel::UpdateGameInfo(const protocol::tienlen::TienLenGameInfo& gameInfo) {
    GameState(static_cast<std::int32_t>(gameInfo.TableState));
}

void TienLenGameModel::UpdateGameStatus(StatusPtr status) {
    status_ = std::move(status);
    // The status is stored before the event goes out. A null status puts the state back to 0, its
    // starting value.
    GameState(status_ ? static_cast<std::int32_t>(status_->TableState) : 0);
}

PlayerModelPtr TienLenGameModel::GetPlayer(std::int32_t index) const {
    return isSeat(index) ? players_[static_cast<std::size_t>(index)] : nullptr;
}

void TienLenGameModel::UpdatePlayer(std::int32_t index, PlayerModelPtr playerModel) {
    if (!isSeat(index)) {
        log::error("TienLenGameModel:: no seat " + std::to_string(index));
        return;
    }
    // A null model becomes a fresh empty seat. The seat object itself is replaced, so pointers
    // taken earlier from GetPlayer keep showing the old seat.
    players_[static_cast<std::size_t>(index)] =
        playerModel ? std::move(playerModel) : std::make_shared<TienLenPlayerModel>();
    if (dispatcher) {
        dispatcher->dispatch(TienLenEvent::Events::TIENLEN_UPDATE_PLAYER, index);
    }
}

std::int32_t TienLenGameModel::GetPlayersCount() const {
    std::int32_t count = 0;
    for (const auto& seat : players_) {
        count += seat->PlayerItem() ? 1 : 0;
    }
    return count;
}

PlayerItemPtr TienLenGameModel::GetPlayer(const std::string& userKey) const {
    for (const auto& seat : players_) {
        const auto item = seat->PlayerItem();
        if (item && item->UserKey == userKey) {
            return item;
        }
    }
    return nullptr;
}

void TienLenGameModel::UpdateFlipCards(const protocol::tienlen::TienLenFlipCardInfo& info) {
    // Both flags are taken over even when the message carries no card list.
    isClearWin_ = info.isClearWin;
    isCheckHotCard_ = info.isClearWinByFiveOrSixDoubles;
    if (!info.CardItems) {
        return;
    }
    CardIdReader reader("TienLenFlipCardInfo");
    for (std::size_t i = 0; i < info.CardItems->size(); ++i) {
        const auto* cards = entry(info.CardItems, i);
        if (cards == nullptr || !cards->Cards) {
            continue;
        }
        // Only seats with a record show cards; entries past the table are
        // skipped. A missing hot or clear-win entry is an empty list.
        const auto& seat = i < players_.size() ? players_[i] : nullptr;
        if (!seat || !seat->PlayerItem()) {
            log::warning("TienLenGameModel:: flip cards of seat " + std::to_string(i) + " skipped");
            continue;
        }
        // Changes the seat's record in place, so other holders of that record see 0 as well.
        seat->PlayerItem()->RemainCards = 0;
        seat->FlipCards(reader.Cards(cards->Cards));
        const auto* hot = entry(info.HotCardItems, i);
        // Overwritten even when there is no entry, so that cards of an earlier reveal do not
        // linger.
        seat->HotFlipCards(hot ? reader.Cards(hot->Cards) : CardList{});
        const auto* clear = entry(info.ClearWinCards, i);
        seat->ClearWinCards(clear ? reader.Cards(clear->Cards) : CardList{});
    }
}

}  // namespace quorva::games::tienlen
