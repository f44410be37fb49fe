/*
 * Stands between the chat input view and the room: it turns the view's events into messages for
 * the room state machine and passes context events back to the view. inject collects the models,
 * and onRegister hands them to the view and sets up the listeners. Each send method checks its
 * conditions first and returns whether the line went out. Style choices live in the room chat
 * model, which is read afresh for each text line.
 */
#include "common/room_views/chat/InputChatMediator.h"

#include "common/config/RuntimePlatform.h"
#include "common/context/DataItems.h"
#include "common/context/EventNames.h"
#include "common/validation/UserHelper.h"
#include "common/views/ViewModel.h"
#include "platform/log/Log.h"

namespace quorva::common {

void InputChatMediator::inject(ioc::Injector& injector) {
    userModel = injector.tryGet<IMainUserModel>();
    // Fetched with get, unlike the others, because the code below uses this model without a null
    // check. Those fetched with tryGet may be null and are tested before use.
    roomChatModel = injector.get<IRoomChatModel>();
    roomStateMachine = injector.tryGet<IRoomStateMachine>();
    iViewModel = injector.tryGet<IViewModel>();
    ConfigModel = injector.tryGet<IConfigModel>();
    soundModel = injector.tryGet<ISoundModel>();
    roomUserListModel = injector.tryGet<IRoomUserListModel>();
    bankModel = injector.tryGet<IBankModel>();
    AssetBundleModel = injector.tryGet<ui::SpriteSource>();
}

void InputChatMediator::onRegister() {
    auto& v = view();
    v.roomChatModel = roomChatModel;
    v.soundModel = soundModel;
    v.ImageConfigItem = ConfigModel ? ConfigModel->ImageConfig() : nullptr;
    v.roomUserListModel = roomUserListModel;
    v.chatConfigItem = ConfigModel ? ConfigModel->ChatConfig() : nullptr;
    v.AssetBundle = AssetBundleModel;
    // Called after the assignments above, so that the models and configuration are already in
    // place when the view sets itself up.
    v.init();
    auto& own = v.viewDispatcher();
    listen(own, InputChatView::CLICK_SEND_ROOM_CHAT, [this](const ioc::Event& e) {
        // A false result covers a refused guest as well as a room not joined; either way the view
        // is told that its line did not go out.
        if (!SendRoomChatText(std::string(e.text().value_or("")))) {
            view().RefuseSend();
        }
    });
    listen(own, InputChatView::CLICK_SEND_PUBLIC_CHAT, [this](const ioc::Event& e) {
        if (!SendPublicChatText(std::string(e.text().value_or("")))) {
            view().RefuseSend();
        }
    });
    // The result is dropped here, so a refused sticker does not reach RefuseSend as a refused text
    // line does.
    listen(own, InputChatView::SEND_STICKER_CLICKED,
           [this](const ioc::Event& e) { SendSticker(std::string(e.text().value_or(""))); });
    listen(own, InputChatView::CLICK_SEND_NOTI, [this](const ioc::Event&) { NotificationClick(); });
    listen(own, InputChatView::BOLD_CLICKED,
           [this](const ioc::Event&) { roomChatModel->IsBold(!roomChatModel->IsBold()); });
    listen(own, InputChatView::ITALIC_CLICKED,
           [this](const ioc::Event&) { roomChatModel->IsItalic(!roomChatModel->IsItalic()); });
    listen(own, InputChatView::EMOJI_CLICKED,
           [this](const ioc::Event&) { dispatcher().dispatch(RoomChatEvent::SHOW_GIFT); });
    listen(own, InputChatView::BG_CLICK, [this](const ioc::Event&) { BackGroundClick(); });
    // Relays the event from the view's own dispatcher to the context's, and only when its data is
    // a bool.
    listen(own, RoomChatEvent::ROOM_CHAT_MOVE_UP, [this](const ioc::Event& e) {
        if (const auto* up = e.dataAs<bool>()) {
            dispatcher().dispatch(RoomChatEvent::ROOM_CHAT_MOVE_UP, *up);
        }
    });
    listen(dispatcher(), RoomChatEvent::APPEND_EMOTICON, [this](const ioc::Event& e) {
        // An event without data is ignored silently; data of another type is ignored with a
        // warning.
        if (const auto* data = e.dataAs<RoomChatAppendEmoticonData>()) {
            view().AppendEmoticon(*data);
        } else if (e.hasData()) {
            log::warning("InputChatMediator::AppendEmoticon ignored: unexpected data");
        }
    });
    listen(dispatcher(), RoomChatEvent::TRIGGER_FREEZE,
           [this](const ioc::Event&) { view().TriggerFreeze(); });
    for (const auto key : {RoomUserListModel::ROOM_USER_ADD, RoomUserListModel::ROOM_USER_REMOVE,
                           RoomUserListModel::ROOM_USER_UPDATE}) {
        listen(dispatcher(), key, [this](const ioc::Event&) { view().UpdateTittle(); });
    }
}

bool InputChatMediator::joined() const {
    // A missing state machine counts as not joined. The send methods rely on this: once joined
    // returns true, they use roomStateMachine without another check.
    if (roomStateMachine && roomStateMachine->States().state() == RoomStates::room_joined) {
        return true;
    }
    log::warning("InputChatMediator:: the room is not joined; nothing sent");
    return false;
}

bool InputChatMediator::guestRefused() {
    const auto user = userModel ? userModel->UserItem() : nullptr;
    // Guests are turned away on WebGL only. An unknown user is not treated as a guest, so the send
    // goes on to the joined check.
    if (currentPlatform() != RuntimePlatform::WebGLPlayer || !user || !UserHelper::isGuest(*user)) {
        return false;
    }
    dispatcher().dispatch(MessageEvent::QUICK_MESSAGE, std::string(GUEST_REFUSED));
    return true;
}

protocol::ChatItem InputChatMediator::styled(protocol::ChatTypeCode type,
                                             const std::string& text) const {
    protocol::ChatItem item;
    item.Type = type;
    item.Text = text;
    item.ColorCode = roomChatModel->ColorCode();
    item.IsBold = roomChatModel->IsBold();
    item.IsItalic = roomChatModel->IsItalic();
    item.IsUnderLine = roomChatModel->IsUnderLine();
    return item;
}

bool InputChatMediator::SendRoomChatText(const std::string& text) {
    // The guest check comes first because it shows the user a message, whereas joined only writes
    // to the log.
    if (guestRefused() || !joined()) {
        return false;
    }
    roomStateMachine->Chat(styled(protocol::ChatTypeCode::Room, text));
    return true;
}

bool InputChatMediator::SendPublicChatText(const std::string& text) {
    const auto& bank = bankModel ? bankModel->BankItem() : std::nullopt;
    // Public chat asks for at least one gem, and a missing bank counts as having none. The balance
    // is only read here, not reduced.
    if (!bank || bank->Gem < 1) {
        dispatcher().dispatch(MessageEvent::QUICK_MESSAGE, std::string(GEM_REFUSED));
        return false;
    }
    if (!joined()) {
        return false;
    }
    roomStateMachine->Chat_Public(styled(protocol::ChatTypeCode::Public, text));
    return true;
}

bool InputChatMediator::SendSticker(const std::string& key) {
    if (guestRefused() || !joined()) {
        return false;
    }
    // Built without styled, since a sticker carries only its type and key, not colour or font
    // style.
    protocol::ChatItem item;
    item.Type = protocol::ChatTypeCode::Icon;
    item.GiftID = key;
    roomStateMachine->Chat(item);
    return true;
}

void InputChatMediator::NotificationClick() {
    MessageItem message;
    message.Message = std::string(SLOW_DOWN);
    dispatcher().dispatch(MessageEvent::MESSAGE, message);
}

void InputChatMediator::BackGroundClick() {
    for (const auto name : {GameViewModel::UserListPrefab, GameViewModel::ChatPrefab}) {
        // A screen that cannot be found is logged and skipped, so the other one is still removed.
        const auto* entry = iViewModel ? iViewModel->PrefabItem(std::string(name)) : nullptr;
        if (entry == nullptr) {
            log::warning("InputChatMediator::BackGroundClick no screen " + std::string(name));
            continue;
        }
        dispatcher().dispatch(PrefabEvent::REMOVE, *entry);
    }
}

}  // namespace quorva::common
