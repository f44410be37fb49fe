/*
 * Does for the row layout what CenterBackgroundMediator does for the first, and forwards taps
 * through that class's AskRoomList.
 */
#include "lobby/shell/web/CenterBackgroundMediator2.h"

#include "lobby/shell/web/CenterBackgroundMediator.h"

namespace quorva::lobby::web {

void CenterBackgroundMediator2::onRegister() {
    view().assetBundleModel = assetBundleModel;
    view().sprites = sprites;
    view().soundModel = soundModel;
    listen(view().viewDispatcher(), CenterBackgroundView2::CELL_CLICK_EVENT,
           [this](const common::RoomTypeItem& item) {
               CenterBackgroundMediator::AskRoomList(dispatcher(), item);
           });
    // The picture sources must be in the view by now, since the tiles read them while being built.
    view().ShowTypeRoom();
}

}  // namespace quorva::lobby::web
