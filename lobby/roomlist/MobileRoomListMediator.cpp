/*
 * Connects the full room list to the model, the state machine and the module's dispatcher.
 * onRegister fills the view and subscribes to its events; the handlers then turn a tap into a
 * join, a refresh, a creation or a removal of the screen. In the other direction, model updates
 * and error messages are passed on to the view.
 */
#include "lobby/roomlist/MobileRoomListMediator.h"

#include <string>

#include "common/context/EventNames.h"
#include "lobby/roomlist/RoomListEvent.h"
#include "lobby/roomlist/RoomListModel.h"
#include "lobby/roomlist/RoomListViewModel.h"
#include "platform/log/Log.h"
#include "protocol/shared/ServerCodes.h"

namespace quorva::lobby {

void MobileRoomListMediator::onRegister() {
    auto& v = view();
    // The models and levels must be in place before Init, which reads the game type and loads the
    // rooms of the first level.
    v.soundModel = soundModel;
    v.RoomListModel = model;
    v.RoomLevels = model->RoomLevel();
    auto& own = v.viewDispatcher();
    listen(own, MobileRoomListView::CLICK_JOIN_EVENT, [this](const ioc::Event& e) { join(e); });
    listen(own, MobileRoomListView::CLICK_CLOSE_EVENT, [this] { close(); });
    listen(own, MobileRoomListView::EVENT_CLICK_CREATEROOM,
           [this](const ioc::Event& e) { EventCreateRoom(e); });
    listen(own, MobileRoomListView::CLICK_REFRESH_EVENT, [this] { OnRefresh(); });
    listen(dispatcher(), RoomListModel::UPDATE, [this] { ModelUpdate(); });
    listen(dispatcher(), RoomListEvent::ERROR_MESSAGE.key(),
           [this](const ioc::Event& e) { EventErrorMessage(e); });
    v.Init();
}

void MobileRoomListMediator::removeScreen() {
    // Without a prefab item or a name for it nothing is dispatched, and the screen stays.
    if (const auto* item = viewModel->PrefabItem(std::string(RoomListViewModel::RoomListPrefab_Ex));
        item != nullptr && item->Name) {
        dispatcher().dispatch(common::PrefabEvent::REMOVE, *item->Name);
    }
}

void MobileRoomListMediator::join(const ioc::Event& evt) {
    if (const auto* room = evt.dataAs<protocol::RoomItem>()) {
        stateMachine->JoinRoom(*room);
        removeScreen();
    }
}

void MobileRoomListMediator::close() {
    removeScreen();
}

void MobileRoomListMediator::EventCreateRoom(const ioc::Event& evt) {
    const auto* room = evt.dataAs<protocol::RoomItem>();
    if (room == nullptr) {
        return;
    }
    // The copy keeps the room independent of the event while the removal below runs.
    const protocol::RoomItem created = *room;
    dispatcher().dispatch(common::PrefabEvent::REMOVE,
                          std::string(RoomListViewModel::RoomListPrefab_Ex));
    dispatcher().dispatch(static_cast<std::int32_t>(protocol::RoomListOperationCode::CreateRoom),
                          created);
}

void MobileRoomListMediator::OnRefresh() {
    // The game to refresh is taken from the first listed room, so an empty list gives nothing to
    // ask for.
    if (model->RoomList().empty()) {
        return;
    }
    protocol::GameItem game;
    game.gameType = model->RoomList().front().RoomType;
    removeScreen();
    stateMachine->GetRoomList(game);
}

void MobileRoomListMediator::ModelUpdate() {
    log::info("RoomListScrollerMediator modelUpdate");
    view().RoomLevels = model->RoomLevel();
    view().UpdateView();
}

void MobileRoomListMediator::EventErrorMessage(const ioc::Event& evt) {
    const auto text = evt.text();
    // An event without text passes an empty string, which clears the error line.
    view().ShowError(text ? std::string(*text) : std::string());
}

}  // namespace quorva::lobby
