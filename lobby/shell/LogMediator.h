#pragma once

#include <memory>

#include "common/crosscontext/ILogModel.h"
#include "common/crosscontext/IMainStateMachine.h"
#include "lobby/shell/LogView.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::lobby {

// Asks for the history once per opening ("action_user_log"), fills the rows
// on "LOG_LIST_UPDATE" and closes the screen. A refused request leaves the
// cover until the player closes it.
class LogMediator : public ioc::MediatorFor<LogView> {
  public:
    void inject(ioc::Injector& injector);
    void onRegister() override;

    std::shared_ptr<common::ILogModel> logModel;
    std::shared_ptr<common::IMainStateMachine> MSM;
    std::shared_ptr<common::ISoundModel> soundModel;
};

}  // namespace quorva::lobby
