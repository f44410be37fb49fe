/*
 * Connects the friends window to the rest of the program. A close press reaches OnClose through
 * the view's dispatcher and goes out as a request on the shared one, while zoom events come the
 * other way and set the panel's width.
 */
#include "social/friends/views/MobileFriendMediator.h"

#include <string>

#include "common/context/EventNames.h"
#include "platform/log/Log.h"
#include "social/friends/FriendEvent.h"
#include "social/friends/models/FriendViewModel.h"

namespace quorva::social {

void MobileFriendMediator::onRegister() {
    friendNotiModel->isShowFriendView(true);
    view().Init();
    listen(view().viewDispatcher(), MobileFriendView::CLICK_ON_CLOSE_BUTTON, [this] { OnClose(); });
    listen(dispatcher(), FriendEvent::FRIEND_ZOOM_CHAT_EVENT,
           [this](bool zoom) { view().ChangeSize(zoom); });
}

void MobileFriendMediator::onRemove() {
    friendNotiModel->isShowFriendView(false);
    currentFriendModel->FriendItem(nullptr);
    forwardUserModel->UserItem(std::nullopt);
}

void MobileFriendMediator::OnClose() {
    log::info("OnClose");
    if (soundModel) {
        soundModel->Play("click", false, 0);
    }
    // Only asks for the removal; the shared state is cleared in onRemove.
    dispatcher().dispatch(common::PrefabEvent::REMOVE, std::string(FriendViewModel::FriendPrefab));
}

}  // namespace quorva::social
