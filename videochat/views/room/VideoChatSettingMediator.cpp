/*
 * Prepares the settings screen and carries out its actions. onRegister copies the setting, the
 * room and the services into the view, listens for its events and then calls Init. Each action
 * sends what it has to send and finishes with close(), which asks for the screen's removal by
 * name.
 */
#include "videochat/views/room/VideoChatSettingMediator.h"

#include <any>
#include <string>

#include "common/context/EventNames.h"
#include "common/views/ViewModel.h"
#include "platform/log/Log.h"
#include "protocol/videochat/VideoChatCodes.h"
#include "videochat/VideoChatViewModel.h"

namespace quorva::videochat {

void VideoChatSettingMediator::inject(ioc::Injector& injector) {
    videoChatModel = injector.tryGet<IVideoChatModel>();
    mcUserModel = injector.tryGet<IMCUserModel>();
    RoomItem = injector.tryGet<protocol::RoomItem>();
    mainUserModel = injector.tryGet<common::IMainUserModel>();
    roomStateMachine = injector.tryGet<common::IRoomStateMachine>();
    callFactory = injector.tryGet<videocall::ICallFactory>();
    deviceSettings = injector.tryGet<settings::IKeyValueStore>();
}

protocol::ChatItem VideoChatSettingMediator::Invitation(const protocol::RoomItem& room) {
    // Only the id, type, name and owner name are set, so a public chat line does not carry the
    // room's other fields.
    protocol::RoomItem link;
    link.RoomID = room.RoomID;
    link.RoomType = room.RoomType;
    link.Name = room.Name;
    link.OwnerName = room.OwnerName;
    protocol::ChatItem item;
    item.Type = protocol::ChatTypeCode::Public;
    // A room named "Blue" gives the text "Join Blue".
    item.Text = std::string(INVITE_TEXT) + room.Name.value_or("");
    item.IsBold = true;
    item.IsItalic = true;
    item.IsUnderLine = true;
    item.ColorCode = std::string(INVITE_COLOUR);
    item.RoomItem = link;
    return item;
}

void VideoChatSettingMediator::close() {
    dispatcher().dispatch(common::PrefabEvent::REMOVE,
                          std::string(VideoChatViewModel::VideoChatSetting));
}

void VideoChatSettingMediator::onRegister() {
    auto& v = view();
    // Without a model the view gets a default-constructed setting, so the log line and the view
    // below need no null check.
    const auto setting = videoChatModel ? videoChatModel->SettingItem()
                                        : protocol::videochat::VideoChatSettingItem{};
    log::info("VideoChatSettingMediator:: room " +
              (RoomItem ? RoomItem->RoomID.value_or("-") : std::string("-")) + " limit " +
              std::to_string(setting.TimeLimitedInSec));
    v.SettingItem = setting;
    v.mcModel = mcUserModel;
    if (RoomItem) {
        v.RoomItem = *RoomItem;
    }
    v.mainUserModel = mainUserModel;
    v.callFactory = callFactory;
    v.deviceSettings = deviceSettings;

    auto& own = v.viewDispatcher();
    listen(own, VideoChatSettingView::CLOSE_EVENT, [this] { close(); });
    listen(own, VideoChatSettingView::SETTING_TIMER_EVENT, [this] {
        // The screen supplies no value for this operation, so the std::any is empty.
        dispatcher().dispatch(
            static_cast<std::int32_t>(protocol::VideoChatOperationCode::SettingTimer), std::any{});
        close();
    });
    listen(own, VideoChatSettingView::ROOM_SETTING_EVENT, [this] {
        // The room setting screen is requested before this one is removed.
        dispatcher().dispatch(common::PrefabEvent::ADD,
                              std::string(common::GameViewModel::RoomSettingPrefab));
        close();
    });
    listen(own, VideoChatSettingView::ROOM_INVITE_EVENT, [this] {
        // Both the state machine and the room are needed to send the invitation; if either is
        // absent, the screen still closes.
        if (roomStateMachine && RoomItem) {
            roomStateMachine->Chat_Public(Invitation(*RoomItem));
        }
        close();
    });
    // Init works out the time limit text, the cameras and the visible buttons from the fields set
    // above, so it must come after them.
    v.Init();
}

}  // namespace quorva::videochat
