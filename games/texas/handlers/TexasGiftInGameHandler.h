#pragma once

#include <memory>

#include "common/crosscontext/IBankModel.h"
#include "games/texas/handlers/TexasHandler.h"

namespace quorva::games::texas {

// 109 with a UseGiftAction: sends a gift. The accepted reply updates the
// bank (71); a refusal raises "gifterror" with the server's text. The gift
// itself comes to everybody as event 135.
class TexasGiftInGameHandler : public TexasHandler {
  public:
    void inject(ioc::Injector& injector) {
        TexasHandler::inject(injector);
        bankModel = injector.get<common::IBankModel>();
    }
    void Execute() override;

    std::shared_ptr<common::IBankModel> bankModel;
};

}  // namespace quorva::games::texas
