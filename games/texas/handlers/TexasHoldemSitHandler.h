#pragma once

#include <memory>

#include "common/models/IMainUserModel.h"
#include "games/texas/handlers/TexasHandler.h"
#include "games/texas/models/ManagerPlayerModel.h"

namespace quorva::games::texas {

// 105 with a TexasSitDown: takes or leaves a seat (the change itself comes
// as event 120). A refusal goes to the message box; every reply ends with
// "Response_SitDown".
class TexasHoldemSitHandler : public TexasHandler {
  public:
    void inject(ioc::Injector& injector) {
        TexasHandler::inject(injector);
        UserModel = injector.tryGet<common::IMainUserModel>();
        ManagerPlayerModel = injector.get<IManagerPlayerModel>();
    }
    void Execute() override;

    std::shared_ptr<common::IMainUserModel> UserModel;
    std::shared_ptr<IManagerPlayerModel> ManagerPlayerModel;
};

}  // namespace quorva::games::texas
