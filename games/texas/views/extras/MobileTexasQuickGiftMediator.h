/*
 * Connects the in-game gift layer to the context: inject gathers the models and the sprite source,
 * and onRegister hands them to the view and starts listening.
 */
#pragma once

#include <memory>

#include "games/texas/views/extras/MobileTexasQuickGiftView.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::games::texas {

// Hands the in-game gift layer its models and passes on "giftquick" and
// "giftstay".
class MobileTexasQuickGiftMediator : public ioc::MediatorFor<MobileTexasQuickGiftView> {
  public:
    // Must run before onRegister, which copies these pointers into the view once; a later inject
    // would not reach the view by itself.
    void inject(ioc::Injector& injector) {
        managerPlayerModel = injector.tryGet<IManagerPlayerModel>();
        roomSoundModel = injector.tryGet<common::ISoundModel>();
        spineModel = injector.tryGet<common::ISpineModel>();
        settingModel = injector.tryGet<common::ISettingModel>();
        sprites = injector.tryGet<ui::SpriteSource>();
    }
    void onRegister() override;

    std::shared_ptr<IManagerPlayerModel> managerPlayerModel;
    std::shared_ptr<common::ISoundModel> roomSoundModel;
    std::shared_ptr<common::ISpineModel> spineModel;
    std::shared_ptr<common::ISettingModel> settingModel;
    // Supplies the drawable icon that a stay gift leaves on a seat.
    std::shared_ptr<const ui::SpriteSource> sprites;
};

}  // namespace quorva::games::texas
