#pragma once

#include <memory>

#include "lobby/shell/LevelView.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::lobby {

// Fills the level screen from the bank and closes it on its close event.
class LevelMediator : public ioc::MediatorFor<LevelView> {
  public:
    void inject(ioc::Injector& injector);
    void onRegister() override;

    std::shared_ptr<common::IBankModel> bankModel;
    std::shared_ptr<common::ISoundModel> soundModel;
};

}  // namespace quorva::lobby
