#pragma once

#include <memory>

#include "games/dice/models/IDiceStateModel.h"
#include "games/dice/views/MobileDiceGroupBottom/MobileDiceGroupBottomView.h"
#include "platform/engine/IRandom.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::games::dice {

// The bottom strip's mediator: a bet or move request (bare code 100 or 101)
// from the buttons only while betting is open, a bet with no box chosen on a
// box from the random source; the buy-in (or, in a tournament room, the
// registration screen) without credit; labels and totals after the table's
// events.
class MobileDiceGroupBottomMediator : public ioc::MediatorFor<MobileDiceGroupBottomView> {
  public:
    void inject(ioc::Injector& injector);
    void onRegister() override;

    std::shared_ptr<IDiceUserModel> diceUserModel;
    std::shared_ptr<IDiceDealerModel> diceDealerModel;
    std::shared_ptr<IDiceStateModel> diceStateModel;
    std::shared_ptr<common::ISoundModel> roomSoundModel;
    std::shared_ptr<protocol::RoomItem> roomItem;
    std::shared_ptr<common::IBankModel> bankModel;
    std::shared_ptr<engine::IRandom> random;

  private:
    bool betting() const;
    void CheckBet();
    void CheckMove();
    void CheckShowBuyin();
};

}  // namespace quorva::games::dice
