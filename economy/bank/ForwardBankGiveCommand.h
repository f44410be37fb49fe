#pragma once

#include <memory>
#include <string_view>

#include "common/models/IMainUserModel.h"
#include "economy/bank/IBankGiveModel.h"
#include "platform/ioc/Command.h"
#include "platform/ioc/Injector.h"

namespace quorva::economy {

// "BANK_GIVE" with the target's UserItem: refuses an operator giver or
// target with a toast, drops data that is not a user with a key (logged),
// else stores the target and opens the give dialog.
class ForwardBankGiveCommand : public ioc::Command {
  public:
    static constexpr std::string_view OPS_CAN_NOT_GIVE = "Ops can not GIVE.";
    static constexpr std::string_view CAN_NOT_GIVE_TO_OPS = "Can not GIVE to Ops";

    void inject(ioc::Injector& injector) {
        bankGiveModel = injector.get<IBankGiveModel>();
        mainUserModel = injector.get<common::IMainUserModel>();
    }
    void execute() override;

    std::shared_ptr<IBankGiveModel> bankGiveModel;
    std::shared_ptr<common::IMainUserModel> mainUserModel;
};

}  // namespace quorva::economy
