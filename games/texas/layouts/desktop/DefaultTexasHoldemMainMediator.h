#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>

#include "common/models/IMainUserModel.h"
#include "games/texas/layouts/desktop/DefaultTexasHoldemMainView.h"
#include "games/texas/layouts/desktop/TexasTableMediation.h"
#include "games/texas/models/ManagerPlayerModel.h"
#include "games/texas/models/TexasHoldemTableModel.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::games::texas {

// Between the desktop table and its room: initialises the view and hands it
// the models, listens to the room's 37 table events and turns the table's
// actions into bets, sits, stand-ups and starts; asks the table's status last.
// Holds nothing of its own.
class DefaultTexasHoldemMainMediator : public ioc::MediatorFor<DefaultTexasHoldemMainView> {
  public:
    void inject(ioc::Injector& injector);
    void onRegister() override;
    void onRemove() override;

    // The view's outlet.
    void MainActionView(const std::string& action, const std::any& data);
    // Subscribed to nothing: a turn clock of a PlayerTimeTurnData.
    void RunTimeTurn(const std::any& data);

  private:
    std::shared_ptr<IManagerPlayerModel> managerPlayerModel;
    std::shared_ptr<ITexasHoldemTableModel> tableModel;
    std::shared_ptr<common::IMainUserModel> userModel;
    std::optional<TexasTableMediation> mediation_;
    ui::Signal<>::Id outlet_ = 0;
};

}  // namespace quorva::games::texas
