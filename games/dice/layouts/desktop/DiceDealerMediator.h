#pragma once

#include <memory>

#include "games/dice/layouts/desktop/DiceDealerView.h"
#include "games/dice/models/IDiceDealerModel.h"
#include "games/dice/models/IDiceStateModel.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::games::dice {

// A dealer panel's mediator: the house panel follows
// "dice_server_dealer_update", the player panel "dice_player_dealer_update",
// each showing the model's current record of its kind.
class DiceDealerMediator : public ioc::MediatorFor<DiceDealerView> {
  public:
    void inject(ioc::Injector& injector);
    void onRegister() override;
    void onRemove() override;

    std::shared_ptr<IDiceStateModel> DiceModel;
    std::shared_ptr<IDiceDealerModel> dealerModel;

  private:
    std::shared_ptr<DealerItem> current() const;
};

}  // namespace quorva::games::dice
