#include "games/tienlen/handlers/events/TienLenSitDownEventHandler.h"

#include "games/tienlen/TienLenEvent.h"
#include "games/tienlen/handlers/SeatUser.h"
#include "games/tienlen/models/TienLenPlayerModel.h"

namespace quorva::games::tienlen {

void TienLenSitDownEventHandler::Apply(const protocol::Event& pushed) {
    const auto sitDown =
        payload<protocol::tienlen::TienLenSitDown>(pushed, "TienLenSitDownEventHandler");
    if (!sitDown || !sitDown->sitDownInfo) {
        return;
    }
    const auto& info = *sitDown->sitDownInfo;
    if (!isSeat(info.index)) {
        log::error("TienLenSitDownEventHandler:: dropped seat " + std::to_string(info.index));
        return;
    }
    const std::string key = info.UserKey.value_or("");
    const auto* user = roomUserListModel->GetUserItem(key);
    const std::string name = user && user->UserName ? *user->UserName : info.UserName.value_or("");
    PlayerModelPtr seat;
    if (info.isSitDown) {
        log::info("TienLenSitDownEventHandler::sitdown:" + name);
        auto record = std::make_shared<protocol::tienlen::PlayerItem>();
        record->BuyInCredit = info.BuyInCredit;
        record->UserName = info.UserName;
        record->UserKey = info.UserKey;
        fillFromUserList(*record, roomUserListModel.get());
        const bool playing =
            gameModel->GameState() == static_cast<std::int32_t>(protocol::tienlen::StateCode::Play);
        record->RemainCards = playing ? 0 : 13;
        seat = std::make_shared<TienLenPlayerModel>();
        seat->PlayerItem(record);
    } else {
        log::info("TienLenSitDownEventHandler::unsit:" + name);
    }
    gameModel->UpdatePlayer(info.index, seat);
    if (mainUserModel->IsMe(key)) {
        removeWaiting();
    }
    dispatcher().dispatch(TienLenEvent::Events::TIENLEN_SIT_DOWN, *sitDown);
}

}  // namespace quorva::games::tienlen
