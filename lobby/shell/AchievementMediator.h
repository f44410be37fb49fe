#pragma once

#include <memory>

#include "lobby/shell/AchievementView.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::lobby {

// Closes the achievements screen on its close event.
class AchievementMediator : public ioc::MediatorFor<AchievementView> {
  public:
    void inject(ioc::Injector& injector) { soundModel = injector.get<common::ISoundModel>(); }
    void onRegister() override;

    std::shared_ptr<common::ISoundModel> soundModel;
};

}  // namespace quorva::lobby
