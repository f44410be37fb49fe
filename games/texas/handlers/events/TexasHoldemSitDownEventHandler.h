#pragma once

#include <memory>
#include <string_view>

#include "common/models/IMainUserModel.h"
#include "common/rooms/RoomUserListModel.h"
#include "games/texas/handlers/events/TexasEventHandler.h"
#include "games/texas/models/ManagerPlayerModel.h"

namespace quorva::games::texas {

// 120 (108 TexasSitDown): a player sits down or stands up; a rejoin is
// ignored, a seat outside 0 to 8 dropped (the own sit at one undone, with
// SEAT_REFUSED on the room's error dialog). The own player's cover, buy-in
// and start button follow.
class TexasHoldemSitDownEventHandler : public TexasEventHandler {
  public:
    static constexpr std::string_view SEAT_REFUSED = "That seat could not be taken.";

    void inject(ioc::Injector& injector) {
        TexasEventHandler::inject(injector);
        ManagerPlayer = injector.get<IManagerPlayerModel>();
        UserModel = injector.tryGet<common::IMainUserModel>();
        roomUserListModel = injector.tryGet<common::IRoomUserListModel>();
    }

    std::shared_ptr<IManagerPlayerModel> ManagerPlayer;
    std::shared_ptr<common::IMainUserModel> UserModel;
    std::shared_ptr<common::IRoomUserListModel> roomUserListModel;

  protected:
    std::string_view name() const override { return "TexasHoldemSitDownEventHandler"; }
    void Handle(const protocol::Event& pushed) override;

  private:
    void undoOwnSit();
};

}  // namespace quorva::games::texas
