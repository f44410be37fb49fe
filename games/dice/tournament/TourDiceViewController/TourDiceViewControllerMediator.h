#pragma once

#include <cstdint>
#include <memory>

#include "games/dice/models/IDiceStateModel.h"
#include "games/dice/models/IDiceTourModel.h"
#include "games/dice/tournament/TourDiceViewController/TourDiceViewControllerView.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"
#include "protocol/shared/UserItem.h"

namespace quorva::games::dice {

// Puts the three tournament bars on a tournament room's table and adds and
// removes the tournament screens by the table state, read from the state
// model on registration and on every "state_change". Sends nothing.
class TourDiceViewControllerMediator : public ioc::MediatorFor<TourDiceViewControllerView> {
  public:
    void inject(ioc::Injector& injector);
    void onRegister() override;

    // Adds and removes the screens of that state, in the table's order.
    void ApplyState(std::int32_t state);

    std::shared_ptr<IDiceStateModel> DiceStateModel;
    std::shared_ptr<protocol::RoomItem> RoomItem;
    std::shared_ptr<IDiceTourModel> TourModel;
};

}  // namespace quorva::games::dice
