/*
 * Keeps the shared pointers taken from the injector until onRegister copies the ones the view
 * needs into it.
 */
#pragma once

#include <memory>

#include "games/tienlen/models/ITienLenGameModel.h"
#include "games/tienlen/views/panels/MobileTienLenQuickGiftView.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::games::tienlen {

// Passes "giftquick", "giftstay" and the table's state on to the in-game
// gift layer.
class MobileTienLenQuickGiftMediator : public ioc::MediatorFor<MobileTienLenQuickGiftView> {
  public:
    // Has to run before onRegister. The view checks RoomSoundModel and sprites before use, so a
    // null there costs a gift only its sound or its icon.
    void inject(ioc::Injector& injector) {
        TienLenModel = injector.tryGet<ITienLenGameModel>();
        SpineModel = injector.tryGet<common::ISpineModel>();
        RoomSoundModel = injector.tryGet<common::ISoundModel>();
        sprites = injector.tryGet<ui::SpriteSource>();
    }
    void onRegister() override;

    std::shared_ptr<ITienLenGameModel> TienLenModel;
    std::shared_ptr<common::ISpineModel> SpineModel;
    std::shared_ptr<common::ISoundModel> RoomSoundModel;
    // The view asks this for a staying gift's icon by name.
    std::shared_ptr<const ui::SpriteSource> sprites;
};

}  // namespace quorva::games::tienlen
