/*
 * Links the desktop view to the room's seat events and sets its buttons from the table state. The
 * seat rules that hold in every state are applied first, then the turn controls by state. What is
 * allowed is worked out afresh on each call from the mediator's own questions about seat, game and
 * turn.
 */
#include "games/tienlen/layouts/desktop/DefaultTienLenMediator.h"

namespace quorva::games::tienlen {

void DefaultTienLenMediator::listenToSeatUpdates(ioc::EventDispatcher& d) {
    listen(d, E::TIENLEN_UPDATE_PLAYER,
           [this](const std::int32_t& index) { view().UpdatePlayer(index); });
    listen(d, E::TIENLEN_UPDATE_PLAYERS, [this] { view().UpdatePlayers(); });
}

void DefaultTienLenMediator::clearOwnBalance() {
    if (view().BalanceText) {
        view().BalanceText->setText("");
    }
}

void DefaultTienLenMediator::UpdateButtonsState(std::int32_t state) {
    DefaultTienLenView& v = view();
    const bool seated = DidSitDown();
    const auto s = static_cast<StateCode>(state);
    interactable(v.UnSitButton, seated);
    if (v.PlayButton) {
        v.PlayButton->gameObject().setActive(s == StateCode::StartGame && seated);
    }
    // Needs a seat and a completed buy-in, and is barred while a game is played.
    interactable(v.AddBalanceButton, seated && DidBuyIn() && s != StateCode::Play);
    switch (s) {
        case StateCode::WaitingNewGame:
        case StateCode::StartGame:
        case StateCode::Done:
            interactable(v.MoveButton, false);
            interactable(v.SkipMoveButton, false);
            interactable(v.SortCardButton, false);
            interactable(v.AutoMove, false);
            interactable(v.AutoSkip, false);
            // Locking a toggle does not switch it off, so both are also reset and no automatic
            // choice carries over into the next game.
            for (const auto& toggle : {v.AutoMove, v.AutoSkip}) {
                if (toggle) {
                    toggle->setIsOn(false);
                }
            }
            break;
        case StateCode::Play: {
            const bool inGame = IsInGame();
            if (v.PlayButton) {
                v.PlayButton->gameObject().setActive(false);
            }
            // A forced move takes away only the skip; the move button stays usable on the own
            // turn.
            interactable(v.SkipMoveButton, inGame && IsMyTurn() && !IsForceMove());
            interactable(v.MoveButton, inGame && IsMyTurn());
            interactable(v.SortCardButton, inGame);
            interactable(v.AutoMove, inGame);
            interactable(v.AutoSkip, inGame);
            break;
        }
        // Other states leave the turn controls as they were.
        default:
            break;
    }
}

}  // namespace quorva::games::tienlen
