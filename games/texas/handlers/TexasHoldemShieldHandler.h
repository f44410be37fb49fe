#pragma once

#include <memory>

#include "common/crosscontext/IBankModel.h"
#include "games/texas/handlers/TexasHandler.h"
#include "games/texas/models/TexasExtensionModel.h"
#include "protocol/texas/TexasSkillItems.h"

namespace quorva::games::texas {

// 111 with a ShieldItem: shields an own card. The accepted reply raises
// "shield_success" with the card, marks the shield active and updates the
// bank; a refusal raises "shield_error" with the server's text.
class TexasHoldemShieldHandler : public TexasHandler {
  public:
    static constexpr ioc::Key<protocol::texas::ShieldItem> SHIELD_SUCCESS{"shield_success"};
    static constexpr ioc::Key<std::string> SHIELD_ERROR{"shield_error"};

    void inject(ioc::Injector& injector) {
        TexasHandler::inject(injector);
        GiftModel = injector.get<ITexasExtensionModel>();
        bankModel = injector.get<common::IBankModel>();
    }
    void Execute() override;

    std::shared_ptr<ITexasExtensionModel> GiftModel;
    std::shared_ptr<common::IBankModel> bankModel;
};

}  // namespace quorva::games::texas
