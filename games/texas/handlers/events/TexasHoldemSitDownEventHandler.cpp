/*
 * Turns a pushed seat change into a stored seat, view events and, for the own player, room
 * dialogs. Sitting stores the seat before it is announced, while standing up announces first and
 * removes afterwards, so listeners can look the seat up in both cases.
 */
#include "games/texas/handlers/events/TexasHoldemSitDownEventHandler.h"

#include "common/rooms/RoomEvent.h"
#include "games/texas/handlers/TexasSeats.h"
#include "games/texas/views/TexasHoldemViewEvent.h"

namespace quorva::games::texas {

// The own sit the server placed at no seat of the table did not happen: the
// player stands as after a stand-up, and the room says why.
void TexasHoldemSitDownEventHandler::undoOwnSit() {
    using View = TexasHoldemViewEvent;
    // Cleared before the events, so a listener that reads it sees the player standing.
    ManagerPlayer->MeOnSit(false);
    dispatcher().dispatch(View::View_Me_Show_Cover_Bottom, true);
    dispatcher().dispatch(View::View_HideStartButton);
    dispatcher().dispatch(common::RoomEvent::HIDE_BUYIN);
    dispatcher().dispatch(common::RoomEvent::SHOW_ERROR, std::string(SEAT_REFUSED));
}

void TexasHoldemSitDownEventHandler::Handle(const protocol::Event& pushed) {
    using View = TexasHoldemViewEvent;
    log::info("__TexasHoldemSitDownEventHandler");
    const auto sit = payload<protocol::texas::TexasSitDown>(
        pushed, protocol::texas::TexasParameterKey::SitDown, name());
    if (!sit || sit->rejoin) {
        return;
    }
    if (!sit->sisDownInfo) {
        log::error("TexasHoldemSitDownEventHandler:: dropped a seat change without sisDownInfo");
        return;
    }
    const auto& d = *sit->sisDownInfo;
    const std::string key = d.UserKey.value_or("");
    // The empty check keeps a change without a user key from matching an empty own key.
    const bool mine = !key.empty() && key == seats::ownKey(UserModel.get());
    if (d.IsSitDown) {
        if (!seats::isSeat(d.Index)) {
            log::error("TexasHoldemSitDownEventHandler:: dropped a sit at seat " +
                       std::to_string(d.Index));
            if (mine) {
                undoOwnSit();
            }
            return;
        }
        auto model = std::make_shared<TexasHoldemPlayerModel>();
        // Runs before the setters below, so the pushed key, name and seat are the ones that stay.
        seats::describe(*model, roomUserListModel.get(), key);
        model->UserKey(key);
        model->Username(d.UserName.value_or(""));
        model->PosOnServer(d.Index);
        model->PosOnClient(ManagerPlayer->GetPosOnClient(d.Index));
        // The model is moved away here; the code after it works with key alone.
        ManagerPlayer->PlayerSitdown(std::move(model));
        dispatcher().dispatch(View::View_Player_SitDown, key);
        if (mine) {
            ManagerPlayer->MeOnSit(true);
            dispatcher().dispatch(View::View_Me_Show_Cover_Bottom, false);
            // No data: the dialog reads the credit as 0.
            dispatcher().dispatch(common::RoomEvent::SHOW_BUYIN.key());
        }
        return;
    }
    // A stand-up is found by user key, so its Index is not checked; an unknown key changes
    // nothing.
    const auto seat = ManagerPlayer->GetPlayer(key);
    if (!seat) {
        return;
    }
    // Needs the seat's client position, so it comes before PlayerUnSitdown.
    dispatcher().dispatch(View::View_Player_EndTimeTurn, seat->PosOnClient());
    dispatcher().dispatch(View::View_Player_StandUp, key);
    ManagerPlayer->PlayerUnSitdown(key);
    if (mine) {
        ManagerPlayer->MeOnSit(false);
        dispatcher().dispatch(View::View_Me_Show_Cover_Bottom, true);
        dispatcher().dispatch(View::View_HideStartButton);
        dispatcher().dispatch(common::RoomEvent::HIDE_BUYIN);
    }
}

}  // namespace quorva::games::texas
