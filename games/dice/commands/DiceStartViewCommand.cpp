/*
 * Ends the waiting phase of a join by removing the overlay and passing the view model's active
 * item on as the view to show.
 */
#include "games/dice/commands/DiceStartViewCommand.h"

#include "common/context/EventNames.h"
#include "common/views/ViewModel.h"
#include "platform/ioc/EventDispatcher.h"
#include "platform/log/Log.h"

namespace quorva::games::dice {

void DiceStartViewCommand::execute() {
    log::info("DiceStartViewCommand:: start view");
    dispatcher().dispatch(common::PrefabEvent::REMOVE,
                          std::string(common::GameViewModel::WaitingPrefab));
    const auto active = viewModel->ActiveViewItem();
    // The overlay is already gone here, so a room with no active view gets an error line and no
    // view change.
    if (!active) {
        log::error("DiceStartViewCommand:: the room has no active view");
        return;
    }
    dispatcher().dispatch(common::GameEvent::CHANGE_VIEW, *active);
}

}  // namespace quorva::games::dice
