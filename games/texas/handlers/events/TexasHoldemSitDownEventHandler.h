#pragma once

#include <memory>

#include "common/models/IMainUserModel.h"
#include "common/rooms/RoomUserListModel.h"
#include "games/texas/handlers/events/TexasEventHandler.h"
#include "games/texas/models/ManagerPlayerModel.h"

namespace quorva::games::texas {

// 120 (108 TexasSitDown): a player sits down or stands up; a rejoin is
// ignored, a seat outside 0 to 8 dropped. The own player's cover, buy-in
// and start button follow.
class TexasHoldemSitDownEventHandler : public TexasEventHandler {
  public:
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
};

}  // namespace quorva::games::texas
