#pragma once

#include <memory>
#include <optional>

#include "common/assets/IAssetBundleModel.h"
#include "common/views/IViewModel.h"
#include "lobby/roomlist/IRoomListStateMachine.h"
#include "lobby/roomlist/IRoomTypeModel.h"
#include "lobby/roomlist/RoomTypeView.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::lobby {

// Shows the game-type model's games on the desktop game-type screen, asks the machine for the
// rooms of a tapped game and opens "CreateRoomPrefab"; reloads from the top on
// "room_type_update".
class RoomTypeMediator : public ioc::MediatorFor<RoomTypeView> {
  public:
    void inject(ioc::Injector& injector);
    void onRegister() override;

    void getRoomList(const common::RoomTypeItem& item);
    void createRoom();
    void modelUpdate();

    // A model game as a tile: Id the game type, Name, IconString the picture's name.
    static common::RoomTypeItem TileOf(const protocol::GameItem& game);
    // The model's game of the tile's game type (its Id), if any.
    static std::optional<protocol::GameItem> GameOf(const IRoomTypeModel& model,
                                                    const common::RoomTypeItem& item);

    std::shared_ptr<IRoomTypeModel> roomTypeModel;
    std::shared_ptr<IRoomListStateMachine> stateMachine;
    std::shared_ptr<common::IViewModel> viewModel;
    std::shared_ptr<common::IAssetBundleModel> assetBundleModel;
    std::shared_ptr<const ui::SpriteSource> sprites;

  private:
    void fill();
};

}  // namespace quorva::lobby
