#pragma once

#include <memory>

#include "common/crosscontext/IBankModel.h"
#include "games/texas/handlers/TexasHandler.h"
#include "games/texas/models/ManagerPlayerModel.h"
#include "games/texas/models/TexasExtensionModel.h"
#include "protocol/texas/TexasSkillItems.h"

namespace quorva::games::texas {

// 110 with a FaceDownCardInfo: peeks at a player's face-down card. The
// accepted reply notes the peeked player (when still seated), raises
// "UPDATE" with the card and updates the bank; a refusal shows a toast and
// closes the peek screen.
class TexasHoldemShowFaceDownCardHandler : public TexasHandler {
  public:
    static constexpr ioc::Key<protocol::texas::FaceDownCardInfo> UPDATE{"UPDATE"};

    void inject(ioc::Injector& injector) {
        TexasHandler::inject(injector);
        texasExtensionModel = injector.get<ITexasExtensionModel>();
        managerPlayerModel = injector.get<IManagerPlayerModel>();
        bankModel = injector.get<common::IBankModel>();
    }
    void Execute() override;

    std::shared_ptr<ITexasExtensionModel> texasExtensionModel;
    std::shared_ptr<IManagerPlayerModel> managerPlayerModel;
    std::shared_ptr<common::IBankModel> bankModel;

  private:
    void accepted(const protocol::Response& reply);
};

}  // namespace quorva::games::texas
