#pragma once

#include <memory>

#include "common/models/SoundModel.h"
#include "games/dice/tournament/TourDiceShowWinner/TourDiceShowWinnerView.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::games::dice {

// Draws the winners once and opens the contestants list from them.
class TourDiceShowWinnerMediator : public ioc::MediatorFor<TourDiceShowWinnerView> {
  public:
    void inject(ioc::Injector& injector);
    void onRegister() override;

    std::shared_ptr<IDiceTourModel> TourModel;
    std::shared_ptr<IDiceTourUserListModel> DiceTourUserListModel;
    std::shared_ptr<common::ISoundModel> soundModel;

  private:
    void OnUserList();
};

}  // namespace quorva::games::dice
