#pragma once

#include <memory>
#include <string_view>

#include "common/models/IMainUserModel.h"
#include "common/rooms/RoomUserListModel.h"
#include "games/tienlen/handlers/events/TienLenEventHandler.h"

namespace quorva::games::tienlen {

// 127, payload TienLenSitDown (key 107): the seat gets a fresh model (a new
// record when sitting, none when standing); the own sit-down ends the wait;
// then "tienlen_sit_down". A user the room's list does not hold sits without
// avatar and gender. A seat outside the table is dropped; the own sit at one
// is undone, with SEAT_REFUSED on the room's error dialog.
class TienLenSitDownEventHandler : public TienLenEventHandler {
  public:
    static constexpr std::string_view SEAT_REFUSED = "That seat could not be taken.";

    void inject(ioc::Injector& injector) {
        TienLenEventHandler::inject(injector);
        roomUserListModel = injector.get<common::IRoomUserListModel>();
        mainUserModel = injector.get<common::IMainUserModel>();
    }

    std::shared_ptr<common::IRoomUserListModel> roomUserListModel;
    std::shared_ptr<common::IMainUserModel> mainUserModel;

  protected:
    void Apply(const protocol::Event& pushed) override;

  private:
    void undoOwnSit();
};

}  // namespace quorva::games::tienlen
