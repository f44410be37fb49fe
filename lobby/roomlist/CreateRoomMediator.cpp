/*
 * Connects the two create-room views to the rest of the module. Clicks arrive on a view's own
 * dispatcher and leave on the module dispatcher, either as a prefab removal or under a numeric
 * operation code with the room or game as data. In the other direction, errors and room-list
 * updates from the module are passed to the phone form. Both mediators add their listeners before
 * they initialise the view.
 */
#include "lobby/roomlist/CreateRoomMediator.h"

#include <string>

#include "common/context/EventNames.h"
#include "common/validation/UserHelper.h"
#include "lobby/roomlist/RoomListEvent.h"
#include "lobby/roomlist/RoomListModel.h"
#include "lobby/roomlist/RoomListViewModel.h"
#include "protocol/shared/ServerCodes.h"

namespace quorva::lobby {
namespace {

// Operation requests are dispatched under the integer value of their code, so the enum has to be
// converted first.
template <class E>
std::int32_t key(E code) {
    return static_cast<std::int32_t>(code);
}

}  // namespace

// The prefab's name is looked up in the view model instead of being fixed here, because it depends
// on the active variant.
void RemoveCreateRoomScreen(ioc::EventDispatcher& dispatcher, const common::IViewModel& views) {
    if (const auto* item = views.PrefabItem(std::string(RoomListViewModel::CreateRoomPrefab));
        item != nullptr && item->Name) {
        dispatcher.dispatch(common::PrefabEvent::REMOVE, *item->Name);
    }
}

void CreateRoomMediator::onRegister() {
    listen(view().viewDispatcher(), CreateRoomView::CLICK_CLOSE_EVENT,
           [this] { RemoveCreateRoomScreen(dispatcher(), *viewModel); });
    view().init();
}

void MobileCreateRoomMediator::onRegister() {
    auto& v = view();
    // Handed over before init so the form can play sounds from its first click; it may be null,
    // and the view checks for that.
    v.soundModel = soundModel;
    auto& own = v.viewDispatcher();
    listen(own, MobileCreateRoomView::CLICK_CLOSE_EVENT, [this] { close(); });
    listen(own, MobileCreateRoomView::EVENT_CLICK_CREATEROOM,
           [this](const ioc::Event& e) { EventCreateRoom(e); });
    listen(own, MobileCreateRoomView::EVENT_CLICK_CLOSEROOM,
           [this](const ioc::Event& e) { CloseRoom(e); });
    listen(own, MobileCreateRoomView::EVENT_CLICK_CLOSEALLROOM,
           [this](const ioc::Event& e) { CloseAllRoom(e); });
    listen(dispatcher(), RoomListEvent::ERROR_MESSAGE.key(),
           [this](const ioc::Event& e) { ErrorMessage(e); });
    listen(dispatcher(), RoomListModel::UPDATE, [this] { modelUpdate(); });
    // Must precede init, whose UpdateView reads Gametype for the caption and the level options.
    // Zero or less means no game is set, and the view keeps its own value.
    if (model->GetGameType() > 0) {
        v.Gametype = model->GetGameType();
    }
    // Without a user model or a user the operator buttons are hidden, as they are for a user who
    // is neither admin nor operator.
    const auto user = userModel ? userModel->UserItem() : nullptr;
    v.ShowOperatorActions(user != nullptr && (common::UserHelper::isAdmin(*user) ||
                                              common::UserHelper::isOperator(*user)));
    v.init();
}

void MobileCreateRoomMediator::close() {
    RemoveCreateRoomScreen(dispatcher(), *viewModel);
}

void MobileCreateRoomMediator::EventCreateRoom(const ioc::Event& evt) {
    if (const auto* room = evt.dataAs<protocol::RoomItem>()) {
        dispatcher().dispatch(key(protocol::RoomListOperationCode::CreateRoom), *room);
    }
}

void MobileCreateRoomMediator::CloseRoom(const ioc::Event& evt) {
    if (const auto* room = evt.dataAs<protocol::RoomItem>()) {
        dispatcher().dispatch(key(protocol::RoomListOperationCode::RoomRemove), *room);
    }
}

void MobileCreateRoomMediator::CloseAllRoom(const ioc::Event& evt) {
    // The payload here is a plain int32 game type, not a RoomItem; data of another type is
    // ignored.
    if (const auto* gameType = evt.dataAs<std::int32_t>()) {
        dispatcher().dispatch(key(protocol::RoomListOperationCode::RoomRemoveAll), *gameType);
    }
}

void MobileCreateRoomMediator::ErrorMessage(const ioc::Event& evt) {
    // The text is copied into a string of its own; an event without text becomes nullopt, which
    // empties the error line.
    const auto text = evt.text();
    view().ShowError(text ? std::optional<std::string>(std::string(*text)) : std::nullopt);
}

void MobileCreateRoomMediator::modelUpdate() {
    // An empty list says nothing about the game, so the form keeps the one it has. Otherwise the
    // first room decides for the whole list.
    if (model->RoomList().empty()) {
        return;
    }
    view().Gametype = model->RoomList().front().RoomType;
    view().UpdateView();
}

}  // namespace quorva::lobby
