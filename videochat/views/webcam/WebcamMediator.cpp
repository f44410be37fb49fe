/*
 * Wires one WebcamView to the room's shared objects for as long as it is registered. inject looks
 * the objects up, onRegister copies or shares them into the view, subscribes in both directions
 * and only then lets the view render. Events raised on the view's own dispatcher go to the stage
 * machine or out on the shared dispatcher, and the shared events come back as calls on the view.
 */
#include "videochat/views/webcam/WebcamMediator.h"

#include <limits>

#include "common/context/EventNames.h"
#include "common/models/BaseClockModel.h"
#include "platform/log/Log.h"

namespace quorva::videochat {

// Lookups may come back empty, so each later use here tests its pointer first and skips the step
// when it is null.
void WebcamMediator::inject(ioc::Injector& injector) {
    SM = injector.tryGet<IVideoChatStateMachine>();
    RoomItem = injector.tryGet<protocol::RoomItem>();
    videoChatModel = injector.tryGet<IVideoChatModel>();
    mainUserModel = injector.tryGet<common::IMainUserModel>();
    countDownClockModel =
        injector.tryGet<common::ICountDownClockModel>(std::string(common::GameClockModel::NAME));
    configModel = injector.tryGet<common::IConfigModel>();
    mcUserModel = injector.tryGet<IMCUserModel>();
    callFactory = injector.tryGet<videocall::ICallFactory>();
    permissions = injector.tryGet<permissions::IPermissions>();
    deviceSettings = injector.tryGet<settings::IKeyValueStore>();
}

// Without a machine or its states the answer is initialize, a state in which the view shows no
// controls.
VideoChatStates WebcamMediator::current() const {
    const auto* machine = SM ? SM->States() : nullptr;
    return machine ? machine->state() : VideoChatStates::initialize;
}

// The room, setting, user and config items are copied once at registration, while the models are
// shared pointers. The view therefore sees later changes of the stage through videoChatModel, but
// not of the copied items.
void WebcamMediator::fill() {
    auto& v = view();
    if (RoomItem) {
        v.RoomItem = *RoomItem;
    }
    if (videoChatModel) {
        v.VideoChatSettingItem = videoChatModel->SettingItem();
    }
    v.videoChatModel = videoChatModel;
    if (const auto user = mainUserModel ? mainUserModel->UserItem() : nullptr) {
        v.MainUserItem = *user;
    }
    v.CurrentState = current();
    v.countDownClockModel = countDownClockModel;
    if (const auto config = configModel ? configModel->serverConfigItem() : nullptr) {
        v.ServerConfigItem = *config;
    }
    v.mcUserModel = mcUserModel;
    v.callFactory = callFactory;
    v.permissions = permissions;
    v.deviceSettings = deviceSettings;
}

void WebcamMediator::onRegister() {
    fill();
    auto& v = view();
    auto& own = v.viewDispatcher();
    // Subscriptions come before Init, because Init renders the current state and that already
    // raises view events, possibly a failure message too.
    listen(own, WebcamView::WEBCAM_START_EVENT, [this](const protocol::videochat::WebcamItem& i) {
        if (SM) {
            SM->StartWebcam(i);
        }
    });
    listen(own, WebcamView::WEBCAM_STOP_EVENT, [this] {
        if (SM) {
            SM->StateFire(VideoChatTrigger::state_webcam_stop);
        }
    });
    listen(own, WebcamView::WEBCAM_UPDATE_EVENT, [this](const protocol::videochat::WebcamItem& i) {
        if (SM) {
            SM->UpdateWebcam(i);
        }
    });
    listen(own, WebcamView::MESSAGE_EVENT, [this](const common::MessageItem& item) {
        dispatcher().dispatch(common::MessageEvent::MESSAGE, item);
    });
    listen(own, WebcamView::ClickSendNotiEvent, [this](const std::string& text) {
        dispatcher().dispatch(common::MessageEvent::QUICK_MESSAGE, text);
    });
    listen(own, WebcamView::ADD_SPECTRUM_PREFAB_EVENT, [] {});
    listen(own, WebcamView::REMOVE_SPECTRUM_PREFAB_EVENT, [] {});
    listen(dispatcher(), VideoChatStateEvent::STATE_CHANGE,
           [this](VideoChatStates state) { view().StateChange(state); });
    listen(dispatcher(), ioc::keyOf(VideoChatTrigger::action_update_webcam_success),
           ioc::EventDispatcher::PlainListener([this] { view().RemoteWebcamUpdated(); }));
    listen(dispatcher(), "clock_update",
           ioc::EventDispatcher::Listener([this](const ioc::Event& e) {
               // The number is checked before narrowing: 3000000000 exceeds the 32-bit maximum of
               // 2147483647, so it is dropped and the timer keeps its last text.
               const auto seconds = e.number();
               if (!seconds || *seconds < std::numeric_limits<std::int32_t>::min() ||
                   *seconds > std::numeric_limits<std::int32_t>::max()) {
                   return;
               }
               view().UpdateTimmer(static_cast<std::int32_t>(*seconds));
           }));
    listen(dispatcher(), IVideoChatModel::WEBCAM_ITEM_UPDATE,
           [this] { view().StageItemUpdated(); });
    v.Init();
    // A view registered in the middle of a live or waiting stage starts the clock itself, since it
    // was not there for the change into that state.
    const VideoChatStates state = current();
    if (countDownClockModel && (state == VideoChatStates::webcam_start_success ||
                                state == VideoChatStates::webcam_waiting)) {
        countDownClockModel->Start();
    }
}

void WebcamMediator::onRemove() {
    view().CleanUp();
}

}  // namespace quorva::videochat
