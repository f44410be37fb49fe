#pragma once

#include <memory>

#include "common/crosscontext/IMainStateMachine.h"
#include "common/views/IViewModel.h"
#include "lobby/shell/SettingView.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::lobby {

// Closes the settings screen, and logs out: fires "state_logout" first, then
// closes the screen even when the state machine refuses the trigger.
class SettingMediator : public ioc::MediatorFor<SettingView> {
  public:
    void inject(ioc::Injector& injector);
    void onRegister() override;

    std::shared_ptr<common::IViewModel> ViewModel;
    std::shared_ptr<common::ISoundModel> SoundModel;
    std::shared_ptr<common::IMainStateMachine> MSM;
    std::shared_ptr<common::ISettingModel> SettingModel;

  private:
    void close();
};

}  // namespace quorva::lobby
