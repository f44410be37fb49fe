/*
 * Builds a friend window whose active view item holds the chat, control bar and detail prefabs,
 * and gives tests the steps to drive it. The constructor registers the view item, readies the
 * standard list and opens the friend window; openChat then dispatches the show event and runs
 * frames until the screens exist. chat() and bar() look their view up anew at each call and return
 * null while it is not shown. The helpers that type, send, page or read rows use the chat
 * unchecked, so openChat has to come first.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/net/Value.h"
#include "social/friends/views/FriendViewEvent.h"
#include "social/friends/views/LoadMoreView.h"
#include "social/friends/views/MobileChatView.h"
#include "social/friends/views/MobileFriendControlBarView.h"
#include "tests/social/FriendWindowFixture.h"

namespace quorva::social::testing {

// The window with the private chat's and the control bar's and the detail card's entries: the chat
// opens for friend "a" of the standard list, on a clock the test steps.
struct Chat : Window {
    // Time moves only when a test changes this value, which makes the flood guard's limits exact
    // to test.
    double now = 100;

    // The public chat listener captures this, so the fixture has to stay where it was built and
    // must not be copied or moved.
    Chat() {
        auto views = get<common::IViewModel>(*view);
        auto variant = std::make_shared<protocol::ViewItem>();
        variant->Id = std::string("chat");
        variant->Name = std::string("chat");
        auto chat = packed("FriendChatPrefab");
        chat.ParentLayerName = std::string("RightPanel");
        auto bar = packed("FriendControlBarPrefab");
        bar.ParentLayerName = std::string("RightPanel");
        auto detail = packed("FriendDetailPrefab");
        detail.ParentLayerName = std::string("RightPanel");
        variant->Prefabs = std::vector<protocol::PrefabItem>{
            screen("WaitingPrefab", "Waiting"), packed("FriendPrefab"), chat, bar, detail};
        // The view item is added before it is made active by its id, and both come before the
        // window opens, as its prefabs are found through it.
        views->ADD(variant);
        views->SetActiveViewItem("chat");
        ready(Friends::standard());
        open("FriendPrefab");
        // The public route belongs to the main module; its line is caught here.
        d().addListener(ioc::keyOf(protocol::ClientOperationCode::PublicChat),
                        [this](const ioc::Event& e) {
                            // An event with another payload gives null here and is not counted as
                            // a line.
                            if (const auto* line = e.dataAs<protocol::ChatItem>()) {
                                publicLines.push_back(*line);
                            }
                        });
    }
    // Copies of the caught lines in order of arrival. Being a member, it is ready before the
    // constructor's body adds the listener.
    std::vector<protocol::ChatItem> publicLines;
    common::FriendEntry entry(const std::string& key) { return list()->GetFriend_2(key); }
    // Dispatches the friend's entry and runs three frames to let the chat appear. A key the list
    // does not know gives whatever the look-up returns, so tests should use keys of the standard
    // list.
    void openChat(const std::string& key = "a") {
        d().dispatch(FriendViewEvent::SHOW_FRIEND_CHAT, entry(key));
        s.frame(3);
        if (auto* v = chat()) {
            // The clock can be set only once the view exists, and each reopening needs it again.
            // It reads now through the fixture, so later steps of the time are seen without
            // setting it anew.
            v->clock = [this] { return now; };
        }
    }
    void closeChat() {
        d().dispatch(common::PrefabEvent::REMOVE, std::string("FriendChatPrefab"));
        s.frame(2);
    }
    MobileFriendControlBarView* bar() {
        auto* screen = shown("FriendControlBarPrefab");
        return screen != nullptr ? screen->getComponent<MobileFriendControlBarView>() : nullptr;
    }
    MobileChatView* chat() {
        auto* screen = shown("FriendChatPrefab");
        return screen != nullptr ? screen->getComponent<MobileChatView>() : nullptr;
    }
    // The minute must be a single digit because it is put after "19:0": 7 gives 19:07, while 12
    // would give the malformed 19:012.
    static protocol::ChatItem at(std::string id, std::string from, std::string to, int minute) {
        // The name is qualified because the member chat() would hide the free function that builds
        // the line.
        auto line = testing::chat(std::move(id), from, std::move(to));
        line.UpdateAt = json::DateTime::parse("2026-12-26T19:0" + std::to_string(minute) + ":00Z");
        return line;
    }
    // Plays the server's answer to a history request: the lines go as JSON under key 35 and the
    // module's name under 42. A current equal to total marks the last page.
    void page(std::vector<protocol::ChatItem> lines, std::int32_t current, std::int32_t total) {
        protocol::ChatListResultItem item;
        item.ChatItemList = std::move(lines);
        item.PagingItem = protocol::PagingItem{4, 2, 2, current, total};
        d().dispatch(62, reply(62, {{35, Value(jsonOf(item))}, {42, Value("FriendModule")}}));
        s.frame(2);
    }
    void type(const std::string& text) { chat()->mSubmitInputField.get()->setText(text); }
    std::string typed() { return chat()->mSubmitInputField.get()->text(); }
    void send(const std::string& text) {
        type(text);
        chat()->OnClickSend();
        s.frame();
    }
    // Decodes the latest message sent under that code, or gives nothing if there was none. An
    // older message is returned when the last send was refused, so check the count too.
    std::optional<protocol::ChatItem> lastSent(std::int32_t code) {
        const auto* sent = server->last(code);
        if (sent == nullptr) {
            return std::nullopt;
        }
        return json::decode<protocol::ChatItem>(sent->text(35).value_or(""));
    }
    ui::ListItem* row(int index) { return chat()->mLoopListView.get()->shownByIndex(index); }
    bool arrowShown() {
        // The load-more row follows the last line: with two lines at indexes 0 and 1 it is index
        // 2. If that row is not on screen the arrow counts as hidden.
        auto* more = row(static_cast<int>(chat()->ChatList().size()));
        return more != nullptr &&
               more->gameObject().getComponent<LoadMoreView>()->mArrow.get()->activeSelf();
    }
    void clickLoadMore() {
        chat()->OnLoadMoreClick();
        s.frame();
    }
};

}  // namespace quorva::social::testing
