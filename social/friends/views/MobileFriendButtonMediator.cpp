/*
 * Connects the button to the application's shared dispatcher. A press goes from the view's own
 * dispatcher to the shared one as a request to add the friends window, and notification events
 * come back as blink calls. The view is also given the notification model and a room test, which
 * it polls itself.
 */
#include "social/friends/views/MobileFriendButtonMediator.h"

#include <algorithm>
#include <string>

#include "common/context/EventNames.h"
#include "common/context/IModuleContextView.h"
#include "common/rooms/RoomModuleContext.h"
#include "platform/log/Log.h"
#include "social/friends/models/FriendNotificationModel.h"
#include "social/friends/models/FriendViewModel.h"

namespace quorva::social {

void MobileFriendButtonMediator::onRegister() {
    log::info("MobileFriendButtonMediator OnRegister ");
    auto& v = view();
    listen(v.viewDispatcher(), MobileFriendButtonView::CLICK_EVENT, [this] {
        log::info("MobileFriendButtonMediator OnClick:: ");
        dispatcher().dispatch(common::PrefabEvent::ADD, std::string(FriendViewModel::FriendPrefab));
    });
    listen(dispatcher(), FriendNotificationModel::NEW_BUTTON_NOTI_EVENT,
           [this] { view().StartBlink(); });
    listen(dispatcher(), FriendNotificationModel::CANCEL_BUTTON_NOTI_EVENT,
           [this] { view().StopBlink(); });
    v.friendNotiModel = friendNotiModel;
    // Holds the context model by value, so the test does not depend on this mediator's lifetime.
    v.inRoom = [contexts = contextModel] {
        if (!contexts) {
            return false;
        }
        const auto all = contexts->Contexts();
        // Null entries are skipped and a null context fails the cast, so neither counts as a room.
        return std::any_of(all.begin(), all.end(), [](common::IModuleContextView* c) {
            return c != nullptr &&
                   dynamic_cast<common::RoomModuleContext*>(c->Context()) != nullptr;
        });
    };
    v.Init();
}

}  // namespace quorva::social
