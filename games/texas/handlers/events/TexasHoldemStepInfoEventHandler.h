/*
 * Declares the handler that keeps seats, turn and street bets in step with each action. It shares
 * the player model with the other seat handlers and takes the table model from its base.
 */
#pragma once

#include <memory>

#include "common/models/IMainUserModel.h"
#include "common/rooms/RoomUserListModel.h"
#include "games/texas/handlers/events/TexasEventHandler.h"
#include "games/texas/models/ManagerPlayerModel.h"

namespace quorva::games::texas {

// 123 (110 TexasStepInfo): the turn moves on: the current and previous
// player, whether the previous action reopened the betting, PrevBet.
class TexasHoldemStepInfoEventHandler : public TexasEventHandler {
  public:
    void inject(ioc::Injector& injector) {
        TexasEventHandler::inject(injector);
        managerPlayer = injector.get<IManagerPlayerModel>();
        // Both tryGet results may be null, unlike the player model; they are passed on as raw
        // pointers.
        userModel = injector.tryGet<common::IMainUserModel>();
        roomUserListModel = injector.tryGet<common::IRoomUserListModel>();
    }

    std::shared_ptr<IManagerPlayerModel> managerPlayer;
    std::shared_ptr<common::IMainUserModel> userModel;
    std::shared_ptr<common::IRoomUserListModel> roomUserListModel;

  protected:
    // With gated() left as inherited, this handler does not opt out of waiting for the first
    // status.
    std::string_view name() const override { return "TexasHoldemStepInfoEventHandler"; }
    void Handle(const protocol::Event& pushed) override;
};

}  // namespace quorva::games::texas
