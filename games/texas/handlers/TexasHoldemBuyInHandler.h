#pragma once

#include <memory>

#include "common/crosscontext/IBankModel.h"
#include "common/models/IMainUserModel.h"
#include "games/texas/handlers/TexasHandler.h"
#include "games/texas/models/ManagerPlayerModel.h"
#include "games/texas/models/TexasHoldemTableModel.h"

namespace quorva::games::texas {

// 71 with the amount (a 64-bit integer): buys table credit. The accepted
// reply updates the bank (71); the new credit comes as event 121. A refusal
// goes to the message box, then "buyin_fail".
class TexasHoldemBuyInHandler : public TexasHandler {
  public:
    void inject(ioc::Injector& injector) {
        TexasHandler::inject(injector);
        UserModel = injector.tryGet<common::IMainUserModel>();
        bankModel = injector.get<common::IBankModel>();
        ManagerPlayers = injector.get<IManagerPlayerModel>();
        TableModel = injector.get<ITexasHoldemTableModel>();
    }
    void Execute() override;

    std::shared_ptr<common::IMainUserModel> UserModel;
    std::shared_ptr<common::IBankModel> bankModel;
    std::shared_ptr<IManagerPlayerModel> ManagerPlayers;
    std::shared_ptr<ITexasHoldemTableModel> TableModel;
};

}  // namespace quorva::games::texas
