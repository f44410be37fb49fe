/*
 * Connects the first tile layout to the room list: the view gets its picture sources, a tap comes
 * back as an event, and AskRoomList sends it on. AskRoomList is static so that the second layout's
 * mediator can share it.
 */
#include "lobby/shell/web/CenterBackgroundMediator.h"

#include <string>

#include "lobby/roomlist/RoomListEvent.h"
#include "platform/ioc/CrossContextBridge.h"
#include "platform/log/Log.h"

namespace quorva::lobby::web {

void CenterBackgroundMediator::onRegister() {
    view().assetBundleModel = assetBundleModel;
    view().sprites = sprites;
    listen(view().viewDispatcher(), CenterBackgroundView::CELL_CLICK_EVENT,
           [this](const common::RoomTypeItem& item) { AskRoomList(dispatcher(), item); });
    // Comes last because building the tiles reads the two sources set above.
    view().ShowTypeRoom();
}

void CenterBackgroundMediator::AskRoomList(ioc::EventDispatcher& dispatcher,
                                           const common::RoomTypeItem& item) {
    const auto* bridge = dispatcher.bridge();
    // Checked before the dispatch so that a tap nobody handles leaves a warning.
    if (bridge == nullptr || !bridge->isBound(RoomListEvent::ROOM_TYPE_SELECT)) {
        log::warning("CenterBackground:: no room-list module for the tile " + item.Name);
        return;
    }
    log::info("CenterBackground:: rooms of game type " + std::to_string(item.Id));
    dispatcher.dispatch(RoomListEvent::ROOM_TYPE_SELECT, item);
}

}  // namespace quorva::lobby::web
