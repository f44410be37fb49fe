#pragma once

#include <memory>

#include "common/crosscontext/IBankModel.h"
#include "games/dice/views/MobileDiceItem/MobileDiceItemView.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"
#include "protocol/shared/UserItem.h"

namespace quorva::games::dice {

// A bet box's mediator: a box's bet becomes BetOn and the bare code 100 (the
// buy-in, or the registration screen in a tournament room, without credit),
// its move the bare code 101; the box follows its amount, the table's bets,
// moves and states.
class MobileDiceItemMediator : public ioc::MediatorFor<MobileDiceItemView> {
  public:
    void inject(ioc::Injector& injector);
    void onRegister() override;

    std::shared_ptr<IDiceItemModel> diceItemModel;
    std::shared_ptr<IDiceUserModel> diceUserModel;
    std::shared_ptr<IDiceWinModel> diceWinModel;
    std::shared_ptr<IDiceBetMoveHistoryModel> diceBetMoveHistoryModel;
    std::shared_ptr<common::ISoundModel> roomSoundModel;
    std::shared_ptr<protocol::RoomItem> roomItem;
    std::shared_ptr<common::IBankModel> bankModel;
    std::shared_ptr<IDiceStateModel> diceStateModel;

  private:
    void Click(std::uint8_t box);
};

}  // namespace quorva::games::dice
