#pragma once

#include <memory>

#include "games/dice/views/MobileDiceChip/MobileDiceChipView.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::games::dice {

// The chip view's mediator: bets, moves, box and dealer updates and the
// table's states reach the chips; the end of a settlement opens the win
// summary ("show_win_info" on the context).
class MobileDiceChipMediator : public ioc::MediatorFor<MobileDiceChipView> {
  public:
    void inject(ioc::Injector& injector);
    void onRegister() override;

    std::shared_ptr<IDiceUserModel> diceUserModel;
    std::shared_ptr<IDiceWinModel> diceWinModel;
    std::shared_ptr<IDiceItemModel> diceItemModel;
    std::shared_ptr<IDiceBetMoveHistoryModel> betMoveHistory;
    std::shared_ptr<IDiceDealerModel> diceDealerModel;
    std::shared_ptr<engine::IRandom> random;
};

}  // namespace quorva::games::dice
