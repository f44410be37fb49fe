#pragma once

#include <memory>

#include "games/dice/layouts/modern/ModernDiceGameView.h"
#include "games/dice/models/IDiceItemModel.h"
#include "games/dice/models/IDiceSettingModel.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::games::dice {

// The modern frame's mediator: hands the view the models and the dealer
// records, follows states, bets, moves, wins and dealer updates, turns the
// deal press into code 102 or the buy-in, and the close press into leaving
// the room. No state.
class ModernDiceGameMediator : public ioc::MediatorFor<ModernDiceGameView> {
  public:
    void inject(ioc::Injector& injector);
    void onRegister() override;
    void onRemove() override;
    void OnDeal();
    void OnClose();

    std::shared_ptr<IDiceUserModel> diceUserModel;
    std::shared_ptr<IDiceDealerModel> diceDealerModel;
    std::shared_ptr<IDiceStateModel> diceStateModel;
    std::shared_ptr<IDiceWinModel> diceWinModel;
    std::shared_ptr<IDiceMessageModel> diceMessageModel;
    std::shared_ptr<IDiceSettingModel> diceSettingModel;
    std::shared_ptr<common::ISoundModel> roomSoundModel;
    std::shared_ptr<common::IRoomUserListModel> roomUserListModel;
    std::shared_ptr<protocol::RoomItem> roomItem;
};

}  // namespace quorva::games::dice
