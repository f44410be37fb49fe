#pragma once

#include <memory>

#include "common/assets/IAssetBundleModel.h"
#include "common/crosscontext/IBankModel.h"
#include "common/models/SoundModel.h"
#include "economy/bonus/IBonusModel.h"
#include "economy/bonus/IBonusStateMachine.h"
#include "economy/bonus/ITimerBonusModel.h"
#include "economy/bonus/views/BonusView.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::economy {

// Connects the wheel to the bonus machine: its clicks fire the triggers whose
// commands send the spin, the state changes stop the wheel on the result.
class BonusMediator : public ioc::MediatorFor<BonusView> {
  public:
    void inject(ioc::Injector& injector);
    void onRegister() override;
    void onRemove() override;

    std::shared_ptr<IBonusStateMachine> BSM;
    std::shared_ptr<IBonusModel> bonusModel;
    std::shared_ptr<ITimerBonusModel> timerModel;
    std::shared_ptr<common::ISoundModel> soundModel;
    std::shared_ptr<common::IAssetBundleModel> assetBundleModel;
    std::shared_ptr<common::IBankModel> bankModel;
    std::shared_ptr<ui::SpriteSource> sprites;

  private:
    void stateChanged(BonusStates state);
    void quickSpin();
    void click();
};

}  // namespace quorva::economy
