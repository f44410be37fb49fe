/*
 * Closes a failed join in a fixed order: overlay, message, then removal of the room.
 */
#include "games/dice/handlers/DiceJoinRoad.h"

#include "common/context/DataItems.h"
#include "common/context/EventNames.h"
#include "common/rooms/RoomEvent.h"
#include "common/views/ViewModel.h"

namespace quorva::games::dice {

void abandonJoin(ioc::EventDispatcher& dispatcher, const std::string& serverText) {
    dispatcher.dispatch(common::PrefabEvent::REMOVE,
                        std::string(common::GameViewModel::WaitingPrefab));
    common::MessageItem message;
    // An empty server text is replaced, so the message box never opens blank.
    message.Message = serverText.empty() ? "The table could not be loaded." : serverText;
    dispatcher.dispatch(common::MessageEvent::MESSAGE, message);
    // Removal comes last, so the overlay and message events go out while the room still stands.
    dispatcher.dispatch(common::RoomEvent::REMOVE);
}

}  // namespace quorva::games::dice
