#pragma once

#include <memory>

#include "common/rooms/RoomUserListModel.h"
#include "games/tienlen/handlers/TienLenHandler.h"
#include "games/tienlen/models/ICardModel.h"
#include "games/tienlen/models/ITienLenGameModel.h"
#include "games/tienlen/models/ITienLenProgressiveModel.h"

namespace quorva::games::tienlen {

// 101: {64: room id, 0: 5}. The reply's snapshot (109) fills the seats, the
// table, the own hand and the jackpot (117), then "init_game". A reply
// without a snapshot of four seats changes nothing and keeps the gate shut.
class TienLenStatusHandler : public TienLenHandler {
  public:
    void inject(ioc::Injector& injector) {
        TienLenHandler::inject(injector);
        gameModel = injector.get<ITienLenGameModel>();
        cardModel = injector.get<ICardModel>();
        progressiveModel = injector.get<ITienLenProgressiveModel>();
        roomUserListModel = injector.get<common::IRoomUserListModel>();
    }
    void Execute() override;

    std::shared_ptr<ITienLenGameModel> gameModel;
    std::shared_ptr<ICardModel> cardModel;
    std::shared_ptr<ITienLenProgressiveModel> progressiveModel;
    std::shared_ptr<common::IRoomUserListModel> roomUserListModel;

  private:
    void apply(const protocol::tienlen::TienLenStatus& status,
               const std::optional<protocol::tienlen::TienLenProgressiveItem>& jackpot);
    void refuse(const protocol::Response& reply, std::string_view why);
};

}  // namespace quorva::games::tienlen
