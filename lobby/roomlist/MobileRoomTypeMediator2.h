/*
 * Declares the link between the second game-type view, the game-type model and the room-list
 * machine. inject fills the shared pointers, onRegister hands the view what it needs and
 * subscribes, and the two private handlers then serve taps and updates. inject has to run before
 * onRegister, which dereferences roomTypeModel and ConfigModel.
 */
#pragma once

#include <memory>

#include "common/assets/IAssetBundleModel.h"
#include "common/config/IConfigModel.h"
#include "common/models/SoundModel.h"
#include "lobby/roomlist/IRoomListStateMachine.h"
#include "lobby/roomlist/IRoomTypeModel.h"
#include "lobby/roomlist/MobileRoomTypeView2.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"
#include "platform/ui/Sprite.h"

namespace quorva::lobby {

// Shows the game-type model's games in the second layout and asks the machine
// for the rooms of a tapped game; the list follows "room_type_update".
class MobileRoomTypeMediator2 : public ioc::MediatorFor<MobileRoomTypeView2> {
  public:
    void inject(ioc::Injector& injector) {
        roomTypeModel = injector.get<IRoomTypeModel>();
        stateMachine = injector.get<IRoomListStateMachine>();
        ConfigModel = injector.get<common::IConfigModel>();
        // These three are optional: the view tests soundModel before playing the click, and its
        // cells leave the picture empty without the pack model or the sprite source.
        soundModel = injector.tryGet<common::ISoundModel>();
        assetBundleModel = injector.tryGet<common::IAssetBundleModel>();
        sprites = injector.tryGet<ui::SpriteSource>();
    }
    void onRegister() override;

    std::shared_ptr<IRoomTypeModel> roomTypeModel;
    std::shared_ptr<IRoomListStateMachine> stateMachine;
    std::shared_ptr<common::IConfigModel> ConfigModel;
    std::shared_ptr<common::ISoundModel> soundModel;
    std::shared_ptr<common::IAssetBundleModel> assetBundleModel;
    std::shared_ptr<ui::SpriteSource> sprites;

  private:
    // Takes the whole event because the game inside must first be found; without one the machine
    // is not asked.
    void cellClick(const ioc::Event& event);
    void modelUpdate();
};

}  // namespace quorva::lobby
