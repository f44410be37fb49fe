#pragma once

#include "games/tienlen/layouts/TableMediator.h"
#include "games/tienlen/layouts/modern/TienLenView.h"

namespace quorva::games::tienlen {

// The modern table's link to the room (the shared table mediator): the
// game and bet models also go to the seats, a seat update redraws every
// seat, the own stand-up shows "BALANCE", a game start clears the last bet
// and the seats' turn records, and the view sets its buttons by state.
class TienLenMediator final : public TableMediator<TienLenView, TienLenMediator> {
  public:
    // --- hooks of the shared mediator
    void handModels(TienLenView& v) {
        v.SetGameModel(gameModel);
        v.SetBetInfoModel(betInfoModel);
    }
    void listenToSeatUpdates(ioc::EventDispatcher& d) {
        listen(d, E::TIENLEN_UPDATE_PLAYER, [this] { view().UpdatePlayers(); });
    }
    void beforeSitDown() {}
    void clearOwnBalance() { view().SetBalance(0); }
    void clearTurnAtStart() {
        if (betInfoModel) {
            betInfoModel->CurrentBetInfo(std::nullopt);
        }
    }
    void startRecord(protocol::tienlen::PlayerItem& item) {
        item.RemainTime = 0;
        item.Status = protocol::tienlen::PlayerStatusCode::None;
    }
    void CantMove() { view().ReArrangeCard(0); }
    void CreateOwnCards() { view().CreateOwnCards(); }
    void UpdateButtonsState(std::int32_t state) {
        view().UpdateButtonState(state, DidSitDown(), DidBuyIn(), IsInGame(), IsMyTurn(),
                                 IsForceMove());
    }
};

}  // namespace quorva::games::tienlen
