#pragma once

#include "games/tienlen/layouts/TableMediator.h"
#include "games/tienlen/layouts/desktop/DefaultTienLenView.h"

namespace quorva::games::tienlen {

// The desktop table's link to the room (the shared table mediator): the
// seat index event does nothing, every sit-down and step redraws all seats,
// the own stand-up empties the balance, and the buttons follow the table
// state by the mediator's own rules.
class DefaultTienLenMediator final
    : public TableMediator<DefaultTienLenView, DefaultTienLenMediator> {
  public:
    // --- hooks of the shared mediator
    void handModels(DefaultTienLenView& v) { v.GameModel = gameModel; }
    void listenToSeatUpdates(ioc::EventDispatcher& d);
    void beforeSitDown() { dispatcher().dispatch(E::TIENLEN_UPDATE_PLAYERS); }
    void clearOwnBalance();
    void clearTurnAtStart() {}
    void startRecord(protocol::tienlen::PlayerItem&) {}
    void CantMove() { view().ReArrangeCard(); }
    void CreateOwnCards() { view().CreateOwnCards(std::nullopt); }
    // Unsit, play and add balance by seat and state; states 0, 1 and 5 lock
    // the turn controls and switch the toggles off, 2 follows the turn. The
    // unsit button stays on screen.
    void UpdateButtonsState(std::int32_t state);
};

}  // namespace quorva::games::tienlen
