#pragma once

#include <memory>

#include "common/models/SoundModel.h"
#include "games/dice/tournament/TourDiceUserList/TourDiceUserListView.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::games::dice {

// Asks for the contestants (115) when the list opens and on a refresh, and
// redraws the list on every new one; closes it by name.
class TourDiceUserListMediator : public ioc::MediatorFor<TourDiceUserListView> {
  public:
    void inject(ioc::Injector& injector);
    void onRegister() override;

    std::shared_ptr<IDiceStateModel> DiceStateModel;
    std::shared_ptr<IDiceTourUserListModel> TourUserListModel;
    std::shared_ptr<common::IMainUserModel> MainUserModel;
    std::shared_ptr<common::ISoundModel> soundModel;

  private:
    void OnClose();
    void OnRefresh();
    void click();
};

}  // namespace quorva::games::dice
