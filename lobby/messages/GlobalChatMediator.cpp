/*
 * Links the global chat view to the shared models and the context's dispatcher. On registration it
 * hands the view its models, lets it build itself, then listens to its events and turns them into
 * context events for sending, profiles, joining and closing. New lines travel the other way, from
 * the model's update event into the view's redraw. A refused send is reported back to the view
 * while its send event is still being handled, which is how the view knows to keep the typed text.
 */
#include "lobby/messages/GlobalChatMediator.h"

#include <string>

#include "common/context/EventNames.h"
#include "common/crosscontext/MainScreenNames.h"
#include "common/rooms/RoomEvent.h"
#include "platform/log/Log.h"
#include "protocol/shared/ServerCodes.h"

namespace quorva::lobby {

// The chat and user models are fetched with get and used without a null check. The others come
// from tryGet and may be null, so test them before use.
void GlobalChatMediator::inject(ioc::Injector& injector) {
    globalChatModel = injector.get<common::IGlobalChatModel>();
    mainUserModel = injector.get<common::IMainUserModel>();
    soundModel = injector.tryGet<common::ISoundModel>();
    configModel = injector.tryGet<common::IConfigModel>();
    settingModel = injector.tryGet<common::ISettingModel>();
    bankModel = injector.tryGet<common::IBankModel>();
    AssetBundle = injector.tryGet<ui::SpriteSource>();
}

void GlobalChatMediator::onRegister() {
    auto& v = view();
    v.ChatMsgList = globalChatModel;
    v.mainUserModel = mainUserModel;
    v.soundModel = soundModel;
    v.ImageConfigItem = configModel ? configModel->ImageConfig() : nullptr;
    v.chatConfigItem = configModel ? configModel->ChatConfig() : nullptr;
    v.AssetBundle = AssetBundle;
    // The models must be set before this call: init reads the user for the moderator button and
    // the chat config for the sticker keys, and does not read them again later.
    v.init();
    auto& own = v.viewDispatcher();
    listen(own, GlobalChatView::CLICK_SEND_EVENT, [this](const ioc::Event& e) {
        if (const auto* item = e.dataAs<protocol::ChatItem>()) {
            OnSend(*item);
        }
    });
    listen(own, GlobalChatView::CLICK_CLOSE_EVENT, [this] {
        dispatcher().dispatch(common::PrefabEvent::REMOVE,
                              std::string(common::MainScreenNames::GlobalChatPrefab));
    });
    listen(own, GlobalChatView::CLICK_AVATAR_EVENT, [this](const ioc::Event& e) {
        if (const auto* user = e.dataAs<protocol::UserItem>()) {
            OnAvatar(*user);
        }
    });
    listen(own, GlobalChatView::CLICK_SERVER_CLEAR_EVENT, [this] { OnServerClear(); });
    listen(own, GlobalChatView::CLICK_JOIN_EVENT, [this](const ioc::Event& e) {
        if (const auto* room = e.dataAs<protocol::RoomItem>()) {
            OnJoin(*room);
        }
    });
    // Bare: a line of other data is ignored.
    listen(dispatcher(), common::GlobalChatModel::GLOBALCHAT_UPDATE.key(),
           [this](const ioc::Event& e) {
               if (const auto* item = e.dataAs<protocol::ChatItem>()) {
                   view().UpdateView(*item);
               }
           });
    log::info("GlobalChatMediator::OnRegister");
}

void GlobalChatMediator::onRemove() {
    log::info("GlobalChatMediator::OnRemove");
}

void GlobalChatMediator::OnSend(const protocol::ChatItem& item) {
    const auto& bank = bankModel ? bankModel->BankItem() : std::nullopt;
    // A missing bank model or an empty bank item counts as no gems. With Gem 0 the line is
    // refused; with Gem 1 it passes. Nothing is deducted here.
    if (!bank || bank->Gem < 1) {
        dispatcher().dispatch(common::MessageEvent::QUICK_MESSAGE, std::string(GEM_REFUSED));
        view().RefuseSend();
        return;
    }
    dispatcher().dispatch(ioc::keyOf(protocol::ClientOperationCode::PublicChat), item);
}

void GlobalChatMediator::OnAvatar(const protocol::UserItem& user) {
    const std::string key = user.UserKey.value_or("");
    // Without a sender key, or for the user's own, the event goes out with no key attached.
    if (key.empty() || mainUserModel->IsMe(key)) {
        dispatcher().dispatch(common::UserEvent::SHOW_USER_INFO_BY_KEY);
        return;
    }
    dispatcher().dispatch(common::UserEvent::SHOW_USER_INFO_BY_KEY, key);
}

void GlobalChatMediator::OnJoin(const protocol::RoomItem& line) {
    // Only the id and type are copied; every other field of the join request keeps its default,
    // whatever the chat line carried.
    protocol::RoomItem room;
    room.RoomID = line.RoomID;
    room.RoomType = line.RoomType;
    dispatcher().dispatch(common::RoomEvent::FORWARD_JOIN, room);
    dispatcher().dispatch(common::PrefabEvent::REMOVE,
                          std::string(common::MainScreenNames::GlobalChatPrefab));
}

// Dispatches directly instead of through OnSend, so neither the gem check nor the view's flood
// guard applies. Without a current user the line goes out with no sender key.
void GlobalChatMediator::OnServerClear() {
    log::info("GlobalChatMediator:: OnServerClearChat");
    protocol::ChatItem item;
    item.Type = protocol::ChatTypeCode::Public;
    const auto user = mainUserModel->UserItem();
    item.FromUserKey = user ? user->UserKey : std::nullopt;
    item.Text = std::string(SERVER_CLEAR);
    dispatcher().dispatch(ioc::keyOf(protocol::ClientOperationCode::PublicChat), item);
}

}  // namespace quorva::lobby
