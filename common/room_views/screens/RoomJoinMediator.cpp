/*
 * Joins the room at once when the view needs no key, otherwise when the view reports one.
 * JoinRoom() sends the request only in the room_join state and then removes the dialog. An error
 * message goes to the view, fires the room_state_join trigger and removes the waiting prefab.
 */
#include "common/room_views/screens/RoomJoinMediator.h"

#include "common/context/EventNames.h"
#include "common/rooms/RoomEvent.h"
#include "common/views/ViewModel.h"
#include "platform/log/Log.h"
#include "protocol/shared/ServerCodes.h"

namespace quorva::common {

void RoomJoinMediator::inject(ioc::Injector& injector) {
    // Required, unlike the two below: RSM is used without a null check, in state() among others.
    RSM = injector.get<IRoomStateMachine>();
    RoomItem = injector.tryGet<protocol::RoomItem>();
    mainUserModel = injector.tryGet<IMainUserModel>();
}

std::string RoomJoinMediator::state() const {
    return fsm::describe(RSM->States().state());
}

void RoomJoinMediator::onRegister() {
    const std::string id = RoomItem ? RoomItem->RoomID.value_or("") : std::string();
    log::info("RoomJoinMediator OnRegister " + id + " " +
              (RoomItem && RoomItem->IsActive ? "True" : "False"));
    log::info("RoomJoinMediator:: room " + id + " private " +
              (RoomItem && RoomItem->IsPrivate ? "true" : "false") + " state " + state());
    auto& v = view();
    if (RoomItem) {
        v.RoomItem = *RoomItem;
    }
    v.mainUserModel = mainUserModel;
    listen(v.viewDispatcher(), RoomJoinView::ONCLICK_JOIN, [this](const std::string& key) {
        // Logs only the key's length, which keeps the key itself out of the log.
        log::info("RoomJoinMediator OnJoinClick:: a key of " + std::to_string(key.size()) +
                  " bytes");
        JoinRoom(key);
    });
    listen(v.viewDispatcher(), RoomJoinView::ONCLICK_CANCEL, [this] { OnClickCancel(); });
    listen(dispatcher(), RoomEvent::ERROR_MESSAGE.key(),
           ioc::EventDispatcher::Listener([this](const ioc::Event& e) { Error(e); }));
    v.Init();
    // Comes after the listeners and Init(), because a join sent here may be answered with
    // ERROR_MESSAGE before onRegister() returns.
    if (!v.NeedsKey()) {
        JoinRoom(std::string());
    }
}

void RoomJoinMediator::JoinRoom(const std::string& roomKey) {
    log::info("RoomJoinMediator onJoinClick::" + state());
    // A click in any other state is dropped, so pressing again after the room has moved on sends
    // no second request.
    if (!RSM->States().isInState(RoomStates::room_join)) {
        return;
    }
    log::info("RoomJoinMediator onJoinClick::in" + state());
    RoomJoinItem item;
    // Without a room item the request still goes out, with type 0 and an empty id.
    item.RoomType = RoomItem ? RoomItem->RoomType : 0;
    item.RoomId = RoomItem ? RoomItem->RoomID.value_or("") : std::string();
    item.RoomKey = roomKey;
    dispatcher().dispatch(ioc::keyOf(protocol::RoomOperationCode::RoomJoin), item);
    dispatcher().dispatch(PrefabEvent::REMOVE, std::string(GameViewModel::RoomJoinPrefab));
}

void RoomJoinMediator::OnClickCancel() {
    log::info("OnClickCancel:: " + (RoomItem ? RoomItem->Name.value_or("") : std::string()));
    // Cancel ends the room, through the same event RoomErrorMediator sends, instead of only
    // removing the dialog.
    dispatcher().dispatch(QRContextEvent::DESTROY);
}

void RoomJoinMediator::Error(const ioc::Event& event) {
    const auto text = event.text();
    // A missing text is logged but then treated as empty, so the trigger still fires and the
    // waiting prefab is still removed.
    if (!text) {
        log::warning("Error Message:: without a text");
    }
    const std::string message = text ? std::string(*text) : std::string();
    log::info("Error Message::" + message);
    view().showErrorMessage(message);
    RSM->StateFire(RoomTrigger::room_state_join);
    dispatcher().dispatch(PrefabEvent::REMOVE, std::string(GameViewModel::WaitingPrefab));
}

}  // namespace quorva::common
