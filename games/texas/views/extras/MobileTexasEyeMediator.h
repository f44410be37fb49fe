#pragma once

#include <memory>

#include "games/texas/views/extras/MobileTexasEyeView.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::games::texas {

// Gives the peek view its models, turns a card click into 110 for the
// selected player, shows the revealed card and closes the view by its
// backdrop or when the hand leaves the betting rounds.
class MobileTexasEyeMediator : public ioc::MediatorFor<MobileTexasEyeView> {
  public:
    void inject(ioc::Injector& injector) {
        texasExtensionModel = injector.tryGet<ITexasExtensionModel>();
        tableModel = injector.tryGet<ITexasHoldemTableModel>();
        soundModel = injector.tryGet<common::ISoundModel>();
    }
    void onRegister() override;

    std::shared_ptr<ITexasExtensionModel> texasExtensionModel;
    std::shared_ptr<ITexasHoldemTableModel> tableModel;
    std::shared_ptr<common::ISoundModel> soundModel;

  private:
    void close();
};

}  // namespace quorva::games::texas
