#pragma once

#include <memory>

#include "common/models/IMainUserModel.h"
#include "games/texas/handlers/events/TexasEventHandler.h"
#include "games/texas/models/ManagerPlayerModel.h"

namespace quorva::games::texas {

// 128 (113, a plain integer): the own amount to call, the raise slider's
// bounds; ignored while the own player holds no seat.
class TexasHoldemUpdateMinBetEventHandler : public TexasEventHandler {
  public:
    void inject(ioc::Injector& injector) {
        TexasEventHandler::inject(injector);
        ManagerPlayer = injector.get<IManagerPlayerModel>();
        UserModel = injector.tryGet<common::IMainUserModel>();
    }

    std::shared_ptr<IManagerPlayerModel> ManagerPlayer;
    std::shared_ptr<common::IMainUserModel> UserModel;

  protected:
    std::string_view name() const override { return "TexasHoldemUpdateMinBetEventHandler"; }
    void Handle(const protocol::Event& pushed) override;
};

}  // namespace quorva::games::texas
