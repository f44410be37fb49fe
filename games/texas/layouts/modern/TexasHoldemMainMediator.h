#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>

#include "common/models/IMainUserModel.h"
#include "games/texas/layouts/desktop/TexasTableMediation.h"
#include "games/texas/layouts/modern/TexasHoldemMainView.h"
#include "games/texas/models/ManagerPlayerModel.h"
#include "games/texas/models/TexasHoldemTableModel.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::games::texas {

// Between the modern table and a context that pairs it (the room pairs none):
// the desktop mediator's listeners from row 8 on, with the state line first,
// and its actions; the seat click's texts stay unset. No status request, no
// models handed to the view.
class TexasHoldemMainMediator : public ioc::MediatorFor<TexasHoldemMainView> {
  public:
    void inject(ioc::Injector& injector);
    void onRegister() override;
    void onRemove() override;

    void MainActionView(const std::string& action, const std::any& data);
    // Subscribed to nothing: a turn clock of a PlayerTimeTurnData.
    void RunTimeTurn(const std::any& data);

  private:
    std::shared_ptr<IManagerPlayerModel> ManagerPlayerModel;
    std::shared_ptr<ITexasHoldemTableModel> TableModel;
    std::shared_ptr<common::IMainUserModel> UserModel;
    std::optional<TexasTableMediation> mediation_;
    ui::Signal<>::Id outlet_ = 0;
};

}  // namespace quorva::games::texas
