/*
 * Joins the room screen to its models and the state machine. onRegister gives the view its
 * starting webcam item and state, then listens on two dispatchers: the view's own for what the
 * player does, and the shared one for credit, webcam, gift and state changes. Once the view is
 * initialised, it asks for two further screens by name.
 */
#include "videochat/views/room/VideoChatMediator.h"

#include <optional>
#include <string>

#include "common/context/EventNames.h"
#include "common/rooms/RoomEvent.h"
#include "common/views/ViewModel.h"
#include "platform/log/Log.h"
#include "videochat/VideoChatEvent.h"
#include "videochat/VideoChatViewModel.h"

namespace quorva::videochat {

void VideoChatMediator::inject(ioc::Injector& injector) {
    SM = injector.tryGet<IVideoChatStateMachine>();
    videoChatModel = injector.tryGet<IVideoChatModel>();
    videoChatUserModel = injector.tryGet<IVideoChatUserModel>();
    viewModel = injector.tryGet<common::IViewModel>();
}

void VideoChatMediator::addScreen(std::string_view name) {
    // Null covers both a missing view model and a name it does not know; either way a warning is
    // logged and no screen is added.
    protocol::PrefabItem* item = viewModel ? viewModel->PrefabItem(std::string(name)) : nullptr;
    if (item == nullptr) {
        log::warning("VideoChatMediator:: the active view has no " + std::string(name));
        return;
    }
    dispatcher().dispatch(common::PrefabEvent::ADD_ITEM, *item);
}

std::int64_t VideoChatMediator::credit() const {
    // Without a user model the credit counts as 0, which sends a gift press to the buy-in.
    return videoChatUserModel ? videoChatUserModel->VideoChatUserItem().Credit : 0;
}

void VideoChatMediator::showBuyIn() {
    dispatcher().dispatch(common::RoomEvent::SHOW_BUYIN, std::optional<std::int64_t>(credit()));
}

void VideoChatMediator::onRegister() {
    auto& v = view();
    if (videoChatModel) {
        v.UpdateWebcamItem(videoChatModel->WebcamItem());
    }
    const auto* machine = SM ? SM->States() : nullptr;
    // Read directly because the STATE_CHANGE listener below hears only later changes; without a
    // machine the view starts at initialize.
    v.CurrentState = machine ? machine->state() : VideoChatStates::initialize;

    // The handlers capture this string by copy, since they run after onRegister has returned.
    const std::string settings(VideoChatViewModel::VideoChatSetting);
    auto& own = v.viewDispatcher();
    listen(own, VideoChatView::RAISE_DROP_HAND_EVENT, [this] {
        if (SM) {
            SM->StateFire(VideoChatTrigger::action_raise_drop_hand);
        }
    });
    listen(own, VideoChatView::SETTING_EVENT,
           [this, settings] { dispatcher().dispatch(common::PrefabEvent::ADD, settings); });
    listen(own, VideoChatView::CLOSE_EVENT,
           [this, settings] { dispatcher().dispatch(common::PrefabEvent::REMOVE, settings); });
    listen(own, VideoChatView::BUYIN_EVENT, [this] { showBuyIn(); });
    listen(own, VideoChatView::GIFT_EVENT, [this](const VideoChatView::GiftItem& item) {
        // A credit of 1 goes on to GiftToSinger, while 0 opens the buy-in; the gift itself is not
        // looked at here.
        if (credit() >= 1 && SM) {
            SM->GiftToSinger(item);
        } else {
            showBuyIn();
        }
    });
    listen(own, VideoChatView::ClickSendNotiEvent, [this](const std::string& text) {
        dispatcher().dispatch(common::MessageEvent::QUICK_MESSAGE, text);
    });
    listen(dispatcher(), IVideoChatUserModel::USER_UPDATE_CREDIT,
           [this](const protocol::videochat::VideoChatUserItem& item) {
               view().UpdateCredit(item.Credit);
           });
    listen(dispatcher(), IVideoChatModel::WEBCAM_ITEM_UPDATE,
           [this](const protocol::videochat::WebcamItem& item) { view().UpdateWebcamItem(item); });
    listen(dispatcher(), VideoChatEvent::Show_Gift_To_Singer,
           [this](const VideoChatView::GiftItem& item) { view().ShowGiftForSinger(item); });
    listen(dispatcher(), VideoChatStateEvent::STATE_CHANGE,
           [this](VideoChatStates state) { view().StateChange(state); });
    // The listeners are in place before Init, so an event raised while it runs is not missed.
    v.Init();
    addScreen(common::GameViewModel::MobileRoomBottom);
    addScreen(common::GameViewModel::MobileRoomLeave);
}

}  // namespace quorva::videochat
