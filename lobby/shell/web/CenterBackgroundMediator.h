#pragma once

#include <memory>

#include "common/assets/IAssetBundleModel.h"
#include "lobby/shell/web/CenterBackgroundView.h"
#include "platform/ioc/EventDispatcher.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::lobby::web {

// Builds the tiles of the first layout and hands a tapped game to the room-list module, which
// lists its rooms.
class CenterBackgroundMediator : public ioc::MediatorFor<CenterBackgroundView> {
  public:
    void inject(ioc::Injector& injector) {
        assetBundleModel = injector.get<common::IAssetBundleModel>();
        sprites = injector.tryGet<ui::SpriteSource>();
    }
    void onRegister() override;

    // Asks the room-list module, through the cross-context bridge, for the rooms of the
    // tile's game; without a room-list module the tap is logged and goes nowhere.
    static void AskRoomList(ioc::EventDispatcher& dispatcher, const common::RoomTypeItem& item);

    std::shared_ptr<common::IAssetBundleModel> assetBundleModel;
    std::shared_ptr<const ui::SpriteSource> sprites;
};

}  // namespace quorva::lobby::web
