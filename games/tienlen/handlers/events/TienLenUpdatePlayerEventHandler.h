/*
 * Replaces the player record on each seat held by the pushed user, then announces one seat. Each
 * matching seat goes through the same steps: copy the record, complete it from the room's user
 * list, store it, and bring the buy-in credit into line. An unreadable payload changes nothing and
 * raises no event.
 */
#pragma once

#include <memory>

#include "common/rooms/RoomUserListModel.h"
#include "games/tienlen/TienLenEvent.h"
#include "games/tienlen/handlers/SeatUser.h"
#include "games/tienlen/handlers/events/TienLenEventHandler.h"

namespace quorva::games::tienlen {

// 125, payload PlayerItem (key 105): every seat of that user takes the
// record (avatar and gender from the user list, the buy-in's credit kept in
// step); "tienlen_update_player" with the last such seat, or 0.
class TienLenUpdatePlayerEventHandler : public TienLenEventHandler {
  public:
    void inject(ioc::Injector& injector) {
        TienLenEventHandler::inject(injector);
        roomUserListModel = injector.get<common::IRoomUserListModel>();
    }

    std::shared_ptr<common::IRoomUserListModel> roomUserListModel;

  protected:
    void Apply(const protocol::Event& pushed) override {
        log::info("TienLenUpdatePlayerEventHandler");
        const auto record =
            payload<protocol::tienlen::PlayerItem>(pushed, "TienLenUpdatePlayerEventHandler");
        if (!record) {
            return;
        }
        // If seats 1 and 3 both hold the user, the event names 3. With no match it still goes out
        // and names seat 0.
        std::int32_t last = 0;
        for (std::int32_t i = 0; i < protocol::tienlen::kSeatCount; ++i) {
            const auto seat = gameModel->GetPlayer(i);
            const auto held = seat->PlayerItem();
            if (!held || held->UserKey != record->UserKey) {
                continue;
            }
            // A separate copy for each seat, so that filling it from the user list leaves the
            // pushed record as it came.
            auto item = std::make_shared<protocol::tienlen::PlayerItem>(*record);
            fillFromUserList(*item, roomUserListModel.get());
            seat->PlayerItem(item);
            if (auto buyIn = seat->BuyInInfo()) {
                buyIn->Credit = record->BuyInCredit;
                seat->BuyInInfo(buyIn);
            }
            last = i;
        }
        dispatcher().dispatch(TienLenEvent::Events::TIENLEN_UPDATE_PLAYER, last);
    }
};

}  // namespace quorva::games::tienlen
