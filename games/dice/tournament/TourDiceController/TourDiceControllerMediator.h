#pragma once

#include <memory>
#include <string_view>

#include "games/dice/tournament/TourDiceController/TourDiceControllerView.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"
#include "protocol/shared/UserItem.h"

namespace quorva::games::dice {

// Turns the host controls into operations 109 to 113 and the room invitation,
// follows the table state in the message line and the tournament item in the
// buttons. No role test: the server refuses the host's operations to others.
class TourDiceControllerMediator : public ioc::MediatorFor<TourDiceControllerView> {
  public:
    static constexpr std::string_view INVITE_DESCRIPTION = "Join and Play";

    void inject(ioc::Injector& injector);
    void onRegister() override;

    std::shared_ptr<IDiceStateModel> DiceStateModel;
    std::shared_ptr<IDiceTourModel> TourModel;
    std::shared_ptr<protocol::RoomItem> roomItem;

  private:
    void StateChange();
    void TourInvite();
};

}  // namespace quorva::games::dice
