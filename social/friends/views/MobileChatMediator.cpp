/*
 * Connects the chat view to the friends context in both directions. View events go out as
 * operations on the context dispatcher or as page requests to the state machine; cache events come
 * back and are passed on only when they belong to the current friend. The current friend is looked
 * up again for each event, not stored, so the filter follows CurrentFriendModel. State changes of
 * the machine serve to release a load-more row that is still waiting.
 */
#include "social/friends/views/MobileChatMediator.h"

#include <string>

#include "common/context/EventNames.h"
#include "platform/log/Log.h"
#include "protocol/shared/ServerCodes.h"
#include "social/friends/FriendEvent.h"
#include "social/friends/chat/ChatModel.h"
#include "social/friends/statemachine/FriendStateMachine.h"
#include "social/friends/views/FriendViewEvent.h"

namespace quorva::social {

// An empty result stands for no current friend. The cache listeners test for it before comparing,
// because a message or user without a key also reads as empty and would otherwise match.
std::string MobileChatMediator::friendKey() const {
    const auto& entry = CurrentFriendModel->FriendItem();
    return entry ? entry->OtherUserKey() : std::string();
}

void MobileChatMediator::onRegister() {
    auto& v = view();
    // The fields have to be filled before Init, which reads chatConfigItem at once to build the
    // sticker grid. The two config items may be null, and the view then works with no stickers and
    // an empty image base.
    v.mainUserModel = MainUserModel;
    v.chatModel = chatModel;
    v.currentFriendModel = CurrentFriendModel;
    v.soundModel = soundModel;
    v.ImageConfigItem = ConfigModel ? ConfigModel->ImageConfig() : nullptr;
    v.chatConfigItem = ConfigModel ? ConfigModel->ChatConfig() : nullptr;
    v.AssetBundle = AssetBundleModel;
    v.Init();

    auto& own = v.viewDispatcher();
    listen(own, MobileChatView::CLICK_SEND_EVENT.key(), [this](const ioc::Event& e) {
        if (const auto* item = e.dataAs<protocol::ChatItem>()) {
            OnSend(*item);
        }
    });
    listen(own, MobileChatView::LOAD_MORE_DATA.key(), [this](const ioc::Event& e) {
        if (const auto* page = e.dataAs<std::int32_t>()) {
            OnLoadMore(*page);
        }
    });
    listen(own, MobileChatView::EVENT_AVATAR_CLICK.key(), [this](const ioc::Event& e) {
        if (const auto* key = e.dataAs<std::string>()) {
            dispatcher().dispatch(FriendViewEvent::SHOW_FRIEND_DETAIL,
                                  FriendListModel->GetFriend_2(*key));
        }
    });
    listen(own, MobileChatView::CLICK_ZOOM_CHAT_EVENT.key(), [this](const ioc::Event& e) {
        if (const auto* zoom = e.dataAs<bool>()) {
            dispatcher().dispatch(FriendEvent::FRIEND_ZOOM_CHAT_EVENT, *zoom);
        }
    });
    listen(dispatcher(), ChatModel::ADD.key(), [this](const ioc::Event& e) {
        if (const auto* item = e.dataAs<protocol::ChatItem>()) {
            OnNewMessage(*item);
        }
    });
    listen(dispatcher(), ChatModel::ADD_RANGE.key(), [this](const ioc::Event& e) {
        // The check compares pointers, not contents: the event has to carry the same page object
        // that the cache holds for the open friend's key.
        const auto* data = e.dataAs<ChatDataPtr>();
        const std::string key = friendKey();
        // Only the open conversation's page is shown.
        if (data != nullptr && *data && !key.empty() && chatModel->GetChatByUserKey(key) == *data) {
            view().NewRangeMessage(**data);
        }
    });
    listen(dispatcher(), ChatModel::UPDATE_CHATDATA.key(), [this](const ioc::Event& e) {
        const auto* user = e.dataAs<protocol::UserItem>();
        const std::string key = friendKey();
        if (user != nullptr && !key.empty() && user->UserKey.value_or("") == key) {
            view().ReloadView();
        }
    });
    listen(dispatcher(), FriendStateMachine::STATE_CHANGE.key(), [this] { OnStateChange(); });

    const auto& entry = CurrentFriendModel->FriendItem();
    const std::string key = friendKey();
    if (!entry || key.empty()) {
        log::warning("MobileChatMediator:: no current friend");
        return;
    }
    // The flag lives on the entry and is set when page 1 is requested, not when it arrives.
    // Reopening the same entry therefore goes straight to the cache.
    if (entry->IsRequestChatData) {
        view().NewRangeMessage(*chatModel->GetChatByUserKey(key));
        return;
    }
    protocol::ChatListItem item;
    item.Recipient_Guid = key;
    item.Pages = 1;
    chatModel->ClearMessageByUserKey(key);
    FSM->GetChatMessage(item);
    entry->IsRequestChatData = true;
}

void MobileChatMediator::OnSend(const protocol::ChatItem& item) {
    log::info("MobileChatMediator::OnSend :: type " + std::to_string(static_cast<int>(item.Type)));
    using C = protocol::ChatTypeCode;
    switch (item.Type) {
        case C::Private:
        case C::Icon:
            dispatcher().dispatch(ioc::keyOf(protocol::ClientOperationCode::PrivateChat), item);
            return;
        case C::Public: {
            // An absent bank model, an absent bank record and a gem count below 1 are all refused
            // alike; 1 gem is enough. RefuseSend is called before the view's dispatch returns,
            // which is when the view looks for a refusal.
            const auto& bank = bankModel ? bankModel->BankItem() : std::nullopt;
            if (!bank || bank->Gem < 1) {
                dispatcher().dispatch(common::MessageEvent::QUICK_MESSAGE,
                                      std::string(GEM_REFUSED));
                view().RefuseSend();
                return;
            }
            dispatcher().dispatch(ioc::keyOf(protocol::ClientOperationCode::PublicChat), item);
            return;
        }
        default:
            return;
    }
}

void MobileChatMediator::OnLoadMore(std::int32_t page) {
    protocol::ChatListItem item;
    item.Recipient_Guid = friendKey();
    item.Pages = page;
    // The outcome is read from the machine's state straight after the call, so a request that did
    // not start frees the row now instead of leaving it waiting for a page.
    FSM->GetChatMessage(item);
    // A machine busy with another operation drops the request.
    if (FSM->States().state() != FriendStates::get_chat_message) {
        view().PageFailed();
    }
}

void MobileChatMediator::OnNewMessage(const protocol::ChatItem& item) {
    log::info(
        "MobileChatMediator::OnNewMessage :: " + log::maskedKey(item.FromUserKey.value_or("")) +
        " " + log::maskedKey(item.ToUserKey.value_or("")));
    const std::string from = item.FromUserKey.value_or("");
    // Picks the other side of the conversation whichever way the message went. With me as A and
    // friend B open, A to B gives B and B to A gives B, so both are shown; C to A gives C and is
    // left out.
    const std::string other = MainUserModel->IsMe(from) ? item.ToUserKey.value_or("") : from;
    const std::string key = friendKey();
    if (!key.empty() && other == key) {
        view().NewMessage(item);
    }
}

void MobileChatMediator::OnStateChange() {
    const auto state = FSM->States().state();
    // The error may come from another operation than paging. That does no harm to the list, since
    // PageFailed acts only while the load-more row is waiting.
    if (state == FriendStates::error) {
        view().PageFailed();
    } else if (state == FriendStates::get_chat_message_success) {
        // An empty page adds nothing to the cache: once this frame's page
        // handling is done, a row still waiting is freed.
        auto* v = &view();
        // Runs later through the view's own invoke. If the page has been shown by then, the row is
        // no longer waiting and the call changes nothing.
        v->invoke([v] { v->PageFailed(); }, 0);
    }
}

}  // namespace quorva::social
