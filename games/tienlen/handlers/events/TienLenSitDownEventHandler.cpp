/*
 * Applies a sit or a stand that the server reports for one seat: it builds a new seat model or
 * none, hands it to the game model, ends the own wait and then dispatches the change. A seat index
 * outside the table is turned away before a model is touched, and if it was the own sit,
 * undoOwnSit restores the screen.
 */
#include "games/tienlen/handlers/events/TienLenSitDownEventHandler.h"

#include "common/rooms/RoomEvent.h"
#include "games/tienlen/TienLenEvent.h"
#include "games/tienlen/handlers/SeatUser.h"
#include "games/tienlen/models/TienLenPlayerModel.h"

namespace quorva::games::tienlen {

// The own sit the server placed at no seat of the table did not happen: the
// wait ends, the seats and buttons are drawn as the model holds them (the
// player standing) and the room says why.
void TienLenSitDownEventHandler::undoOwnSit() {
    removeWaiting();
    dispatcher().dispatch(TienLenEvent::Events::TIENLEN_UPDATE_PLAYERS);
    dispatcher().dispatch(TienLenEvent::Events::UPDATE_BUTTONS_STATE, gameModel->GameState());
    dispatcher().dispatch(common::RoomEvent::SHOW_ERROR, std::string(SEAT_REFUSED));
}

void TienLenSitDownEventHandler::Apply(const protocol::Event& pushed) {
    const auto sitDown =
        payload<protocol::tienlen::TienLenSitDown>(pushed, "TienLenSitDownEventHandler");
    if (!sitDown || !sitDown->sitDownInfo) {
        return;
    }
    const auto& info = *sitDown->sitDownInfo;
    const std::string key = info.UserKey.value_or("");
    if (!isSeat(info.index)) {
        log::error("TienLenSitDownEventHandler:: dropped seat " + std::to_string(info.index));
        // The waiting screen belongs to the own sit, so a bad index in a stand or for another user
        // is just logged.
        if (info.isSitDown && mainUserModel->IsMe(key)) {
            undoOwnSit();
        }
        return;
    }
    const auto* user = roomUserListModel->GetUserItem(key);
    const std::string name = user && user->UserName ? *user->UserName : info.UserName.value_or("");
    PlayerModelPtr seat;
    if (info.isSitDown) {
        log::info("TienLenSitDownEventHandler::sitdown:" + name);
        auto record = std::make_shared<protocol::tienlen::PlayerItem>();
        record->BuyInCredit = info.BuyInCredit;
        record->UserName = info.UserName;
        record->UserKey = info.UserKey;
        fillFromUserList(*record, roomUserListModel.get());
        const bool playing =
            gameModel->GameState() == static_cast<std::int32_t>(protocol::tienlen::StateCode::Play);
        // Someone who sits down while the state is Play holds no cards of that game and starts at
        // 0; in other states the count starts at 13.
        record->RemainCards = playing ? 0 : 13;
        seat = std::make_shared<TienLenPlayerModel>();
        seat->PlayerItem(record);
    } else {
        log::info("TienLenSitDownEventHandler::unsit:" + name);
    }
    // For a stand, seat is still null here, so one call serves both cases.
    gameModel->UpdatePlayer(info.index, seat);
    if (mainUserModel->IsMe(key)) {
        removeWaiting();
    }
    dispatcher().dispatch(TienLenEvent::Events::TIENLEN_SIT_DOWN, *sitDown);
}

}  // namespace quorva::games::tienlen
