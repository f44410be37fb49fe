/*
 * Connects the desktop room screen to the room-list model and the state machine. On registration
 * the view gets the rooms and its join and close events are listened to; a join goes to the
 * machine and then ends like a close, with a request to remove the screen's prefab.
 */
#include "lobby/roomlist/RoomListMediator.h"

#include <string>

#include "common/context/EventNames.h"
#include "lobby/roomlist/RoomListModel.h"
#include "lobby/roomlist/RoomListViewModel.h"
#include "platform/log/Log.h"

namespace quorva::lobby {

void RoomListMediator::inject(ioc::Injector& injector) {
    roomListModel = injector.get<common::IRoomListModel>();
    stateMachine = injector.get<IRoomListStateMachine>();
    viewModel = injector.get<common::IViewModel>();
}

void RoomListMediator::onRegister() {
    // The address of the model's own list, not a copy; roomListModel keeps the model alive while
    // this mediator holds it.
    view().RoomList = &roomListModel->RoomList();
    listen(view().viewDispatcher(), RoomListView::CLICK_JOIN_EVENT,
           [this](const protocol::RoomItem& room) { join(room); });
    listen(view().viewDispatcher(), RoomListView::CLICK_CLOSE_EVENT, [this] { close(); });
    listen(dispatcher(), RoomListModel::UPDATE,
           [] { log::info("RoomListScrollerMediator modelUpdate"); });
    // Last, so that init already finds the rooms and the listeners in place.
    view().init();
}

void RoomListMediator::join(const protocol::RoomItem& room) {
    stateMachine->JoinRoom(room);
    close();
}

// The screen is open under either room-screen name of the view variant.
void RoomListMediator::close() {
    for (const auto name :
         {RoomListViewModel::RoomListPrefab, RoomListViewModel::RoomListPrefab_Ex}) {
        // A name without an item is skipped, so closing when neither screen is known dispatches
        // nothing.
        if (const auto* item = viewModel->PrefabItem(std::string(name)); item != nullptr) {
            dispatcher().dispatch(common::PrefabEvent::REMOVE,
                                  item->Name.value_or(std::string(name)));
        }
    }
}

}  // namespace quorva::lobby
