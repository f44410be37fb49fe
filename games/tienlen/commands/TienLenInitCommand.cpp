/*
 * Brings a newly opened table up to date by sending the models' present content as ordinary
 * events. The steps common to all states go first, then the cards if a game is under way, and the
 * two bars last.
 */
#include "games/tienlen/commands/TienLenInitCommand.h"

#include "common/context/EventNames.h"
#include "common/views/ViewModel.h"
#include "games/tienlen/TienLenEvent.h"
#include "platform/ioc/EventDispatcher.h"
#include "platform/log/Log.h"

namespace quorva::games::tienlen {

void TienLenInitCommand::execute() {
    using E = TienLenEvent::Events;
    using protocol::tienlen::StateCode;
    gameModel->InitComplete(true);
    auto& d = dispatcher();
    // Read once, so that the event sent below and the branch taken agree even if a listener
    // changes the model in between.
    const std::int32_t state = gameModel->GameState();
    d.dispatch(E::ROTATE);
    d.dispatch(E::TIENLEN_UPDATE_PLAYERS);
    d.dispatch(E::TIENLEN_GAME_STATE_CHANGED, state);
    d.dispatch(E::AUTOSIT_IF_NEED);
    if (state == static_cast<std::int32_t>(StateCode::Play)) {
        d.dispatch(E::CREATE_CURRENT_PLAYING_CARDS, gameModel->GetLastestCards());
        d.dispatch(E::PUT_SELECTED_CARDS, cardModel->SelectedCards());
        d.dispatch(E::CREATE_OWN_CARDS);
        d.dispatch(E::TIENLEN_FORCE_CARD_REPLAY);
        d.dispatch(E::UPDATE_BUTTONS_STATE, state);
    } else if (state == static_cast<std::int32_t>(StateCode::Deal)) {
        // While dealing there are no played cards, selection or buttons to restore, so only the
        // own cards and the forced card are replayed.
        d.dispatch(E::CREATE_OWN_CARDS);
        d.dispatch(E::TIENLEN_FORCE_CARD_REPLAY);
    }
    addScreen(common::GameViewModel::MobileRoomBottom);
    addScreen(common::GameViewModel::MobileRoomLeave);
}

void TienLenInitCommand::addScreen(std::string_view name) {
    protocol::PrefabItem* item = gameViewModel->PrefabItem(std::string(name));
    // A layout may lack the bar; it is then skipped with a warning and the replay still completes.
    if (item == nullptr) {
        log::warning("TienLenInitCommand:: the active view has no " + std::string(name));
        return;
    }
    dispatcher().dispatch(common::PrefabEvent::ADD_ITEM, *item);
}

}  // namespace quorva::games::tienlen
