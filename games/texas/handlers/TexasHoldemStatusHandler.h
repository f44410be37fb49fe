#pragma once

#include <memory>

#include "common/models/IMainUserModel.h"
#include "common/rooms/RoomUserListModel.h"
#include "common/views/IViewModel.h"
#include "games/texas/handlers/TexasHandler.h"
#include "games/texas/models/ManagerPlayerModel.h"
#include "games/texas/models/TexasExtensionModel.h"
#include "games/texas/models/TexasHoldemTableModel.h"
#include "games/texas/models/TexasProgressiveModel.h"
#include "protocol/texas/TexasTableItems.h"

namespace quorva::games::texas {

// 101: asks the whole table (no data); its reply (107 the table, 122 the
// jackpot) rebuilds the table, seat and extras models, sends the sit request
// of a seat held for the own name, adds the room's screens and opens the
// gate of the table events (InitComplete) last. A refused or malformed reply
// changes nothing.
class TexasHoldemStatusHandler : public TexasHandler {
  public:
    void inject(ioc::Injector& injector);
    void Execute() override;

    std::shared_ptr<common::IMainUserModel> UserModel;
    std::shared_ptr<IManagerPlayerModel> PlayersModel;
    std::shared_ptr<ITexasHoldemTableModel> TableModel;
    std::shared_ptr<ITexasExtensionModel> texasExtensionModel;
    std::shared_ptr<common::IViewModel> iViewModel;
    std::shared_ptr<common::IRoomUserListModel> roomUserListModel;
    std::shared_ptr<ITexasProgressiveModel> texasProgressiveModel;

  private:
    void apply(const protocol::texas::TexasHoldemStatus& status);
    void seat(const protocol::texas::TexasHoldemStatus& status);
    void sitHeldSeat(const protocol::texas::TexasHoldemStatus& status);
    void appendGifts(const protocol::texas::TexasHoldemStatus& status);
    void addScreen(std::string_view name);
};

}  // namespace quorva::games::texas
