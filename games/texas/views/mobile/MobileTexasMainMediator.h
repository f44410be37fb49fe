#pragma once

#include <any>
#include <memory>
#include <string>

#include "common/crosscontext/IBankModel.h"
#include "common/models/IMainUserModel.h"
#include "common/models/SoundModel.h"
#include "common/models/SpineModel.h"
#include "common/rooms/RoomUserListModel.h"
#include "games/texas/models/ManagerPlayerModel.h"
#include "games/texas/models/RaiseLimits.h"
#include "games/texas/models/TexasExtensionModel.h"
#include "games/texas/models/TexasHoldemTableModel.h"
#include "games/texas/views/mobile/MobileTexasMainView.h"
#include "platform/ioc/Mediator.h"
#include "platform/ui/Sprite.h"
#include "protocol/shared/UserItem.h"

namespace quorva::games::texas {

// Between the phone table and its room: hands the view the models, asks the
// table's status when the table is shown, turns the view's bets, toggles,
// slider and start/stand inputs into model changes and requests, and calls the
// view on the room's table-flow events. Holds nothing of its own.
class MobileTexasMainMediator : public ioc::MediatorFor<MobileTexasMainView> {
  public:
    void inject(ioc::Injector& injector);
    void onRegister() override;
    void onRemove() override;

    // The view's outlet.
    void MainActionView(const std::string& action, const std::any& data);

    static constexpr const char* kPlayerNotFound = "Player not found.";
    static constexpr const char* kWaitToSit = "Wait <color=red>{0}</color> second to sit again";
    static constexpr const char* kMinimumRequirement = "Minimum requirement is {0}.";

  private:
    void listenToRoom();
    RaiseLimits limits() const;
    void setRaiseValue(std::int64_t value);
    void sendBet(const std::any& data);
    void storeAuto(const std::any& data);
    void standUp();
    void seatTap(std::int32_t pos);
    void standUpCheck();
    void buyInCheck();
    PlayerModelPtr own() const;

    std::shared_ptr<IManagerPlayerModel> managerPlayerModel;
    std::shared_ptr<ITexasHoldemTableModel> tableModel;
    std::shared_ptr<common::IMainUserModel> mainUserModel;
    std::shared_ptr<common::ISoundModel> soundModel;
    std::shared_ptr<common::ISpineModel> spineModel;
    std::shared_ptr<ITexasExtensionModel> texasExtensionModel;
    std::shared_ptr<protocol::RoomItem> roomItem;
    std::shared_ptr<const ui::SpriteSource> sprites;
    std::shared_ptr<common::IBankModel> bankModel;
    std::shared_ptr<common::IRoomUserListModel> roomUserListModel;
    TableActionList::Id outlet_ = 0;
};

}  // namespace quorva::games::texas
