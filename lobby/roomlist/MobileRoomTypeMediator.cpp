/*
 * Connects the first game-type view to the game-type model and the room-list machine. onRegister
 * gives the view its data, subscribes to its events and the model's update, then starts it;
 * afterwards a tap goes to the machine and an update reloads the scroller.
 */
#include "lobby/roomlist/MobileRoomTypeMediator.h"

#include "lobby/roomlist/RoomTypeModel.h"
#include "platform/log/Log.h"

namespace quorva::lobby {

void MobileRoomTypeMediator::onRegister() {
    // The view gets the address of the model's list, so modelUpdate only has to reload and passes
    // no new list.
    view().RoomTypeList = &roomTypeModel->RoomTypeList();
    view().ImageConfigItem = ConfigModel->ImageConfig();
    auto& own = view().viewDispatcher();
    listen(own, MobileRoomTypeView::CELL_CLICK_EVENT,
           [this](const ioc::Event& e) { cellClick(e); });
    listen(own, MobileRoomTypeView::CLICK_CLOSE, [this] { closeClick(); });
    listen(dispatcher(), RoomTypeModel::UPDATE, [this] { modelUpdate(); });
    // Comes last because the rows read the list and image config set above.
    view().Init();
}

void MobileRoomTypeMediator::cellClick(const ioc::Event& event) {
    const auto* game = event.dataAs<protocol::GameItem>();
    if (game == nullptr) {
        log::error("MobileRoomTypeMediator:: a cell click without a game; nothing asked");
        return;
    }
    stateMachine->GetRoomList(*game);
}

void MobileRoomTypeMediator::modelUpdate() {
    if (auto* scroller = view().Scroller.get()) {
        scroller->reload(0);
    }
}

void MobileRoomTypeMediator::closeClick() {
    viewModel->ActiveViewItem();  // the screen stays
}

}  // namespace quorva::lobby
