// The friends window's screen flow and root: the waiting overlay by state,
// the right panel's screens, the screens after each successful operation,
// the zoom and the window's opening and closing.

#include <gtest/gtest.h>

#include <iterator>

#include "platform/net/Value.h"
#include "social/friends/FriendEvent.h"
#include "social/friends/models/FriendViewModel.h"
#include "social/friends/models/IForwardUserModel.h"
#include "social/friends/views/FriendViewEvent.h"
#include "social/friends/views/MobileFriendView.h"
#include "social/friends/views/MobileFriendViewControllerMediator.h"
#include "tests/social/FriendWindowFixture.h"

namespace quorva::social::testing {
namespace {

using M = MobileFriendViewControllerMediator;
using O = M::Overlay;

// The screen events the friends context heard, in order.
std::vector<std::string> screens(const Window& t) {
    // rfind with position 0 can only match at index 0, so this is a "starts with" test. Trigger
    // names, list updates and quick messages that the fixture also records are dropped, and the
    // lists compared below hold nothing but screen changes and the zoom event.
    std::vector<std::string> out;
    for (const auto& e : t.events) {
        if (e.rfind("prefab_", 0) == 0 || e.rfind("FRIEND_ZOOM", 0) == 0) {
            out.push_back(e);
        }
    }
    return out;
}

// What showing a friend's card must send, in this order. The removals come first so that the right
// panel never holds two screens, and they are sent even when none of those screens is up, as in
// the first dispatch of the detail test. The zoom event comes before the chat is taken away and
// brings the panel back to its normal width.
const std::vector<std::string> kDetail{"prefab_remove=SearchUserDetailPrefab",
                                       "prefab_remove=FriendDetailPrefab",
                                       "FRIEND_ZOOM_CHAT_EVENT",
                                       "prefab_remove=FriendChatPrefab",
                                       "prefab_remove=FriendControlBarPrefab",
                                       "prefab_add=FriendDetailPrefab"};
// The chat needs two screens, the messages and the control bar. Both are removed before they are
// added again, so changing from one friend's chat to another's rebuilds them. Unlike the card's
// list there is no zoom event here, so opening a chat sends nothing that would change the panel's
// width.
const std::vector<std::string> kChat{
    "prefab_remove=SearchUserDetailPrefab", "prefab_remove=FriendDetailPrefab",
    "prefab_remove=FriendChatPrefab",       "prefab_remove=FriendControlBarPrefab",
    "prefab_add=FriendChatPrefab",          "prefab_add=FriendControlBarPrefab"};

// The first list is taken by value and extended as a copy, so the shared constants stay unchanged
// and calls can be nested, as the "send" row does.
std::vector<std::string> joined(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// FlowOf is asked directly, without a window or a machine, so a failure here points at the table
// of states and not at event handling. An operation's start adds the overlay and both its success
// and the error state take it away, so a failed request cannot leave the window covered. Loading
// the friend list or chat messages never covers it.
TEST(FriendScreenFlow, EveryStateAddsRemovesOrLeavesTheWaitingOverlay) {
    // logged is false for the two chat message states and the two deny-all states. detailAfter is
    // true for send_friend_request_success alone, which explains the extra card event in the
    // "send" row of the operations test.
    struct Row {
        S state;
        O overlay;
        bool logged;
        bool detailAfter;
    };
    const Row rows[] = {
        {S::initialize, O::None, true, false},
        {S::ready, O::None, true, false},
        {S::search_user, O::Add, true, false},
        {S::search_user_success, O::Remove, true, false},
        {S::get_friend_list, O::None, true, false},
        {S::get_chat_message, O::None, false, false},
        {S::get_chat_message_success, O::None, false, false},
        {S::send_friend_request, O::Add, true, false},
        {S::send_friend_request_success, O::Remove, true, true},
        {S::deny_friend_request, O::Add, true, false},
        {S::deny_friend_request_success, O::Remove, true, false},
        {S::deny_all_friend_request, O::Add, false, false},
        {S::deny_all_friend_request_success, O::Remove, false, false},
        {S::accept_friend_request, O::Add, true, false},
        {S::accept_friend_request_success, O::Remove, true, false},
        {S::block_friend, O::Add, true, false},
        {S::block_friend_success, O::Remove, true, false},
        {S::un_block_friend, O::Add, true, false},
        {S::un_block_friend_success, O::Remove, true, false},
        {S::un_friend, O::Add, true, false},
        {S::un_friend_success, O::Remove, true, false},
        {S::error, O::Remove, true, false},
    };
    // Compares the number of rows with the number of state names, so a newly added state fails
    // here until it gets a row of its own.
    ASSERT_EQ(std::size(rows), fsm::EnumNames<S>::value.size());
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(fsm::enumName(row.state)));
        const auto flow = M::FlowOf(row.state);
        EXPECT_EQ(flow.overlay, row.overlay);
        EXPECT_EQ(flow.logged, row.logged);
        EXPECT_EQ(flow.detailAfter, row.detailAfter);
    }
}

// Through the real machine: the overlay follows the state it reads from the
// machine, and a second deny-all start while one runs is dropped.
TEST(FriendScreenFlow, TheOverlayFollowsAnOperationAndASecondStartIsDropped) {
    Window t;
    Logged logged;
    t.ready(Friends::standard());
    // The first fire enters the deny-all state and sends request 64. The second arrives before the
    // reply, while the machine is still in that state, so it must neither send again nor add a
    // second overlay.
    t.sm()->StateFire(T::state_deny_all_friend_request);
    t.sm()->StateFire(T::state_deny_all_friend_request);
    EXPECT_EQ(t.server->count(64), 1);
    t.d().dispatch(64, reply(64, {}));
    // The whole list is compared: one add from the start, one remove from the reply. An overlay
    // event from the dropped second fire would show up as a third entry.
    EXPECT_EQ(screens(t), (std::vector<std::string>{"prefab_add=WaitingPrefab",
                                                    "prefab_remove=WaitingPrefab"}));
    EXPECT_EQ(t.state(), S::ready);
    EXPECT_TRUE(
        logged.has(log::Level::Info, "FriendStateMachine dropped state_deny_all_friend_request"));
}

TEST(FriendScreenFlow, DetailAndChatChangeTheRightPanelInOrderAndIgnoreOtherData) {
    Window t;
    t.ready(Friends::standard());
    const auto entry = t.list()->Friends()[0];
    // The dispatched entry does two things: it becomes the current friend and it changes the
    // panel. Both are checked, because the operations test depends on the current friend being
    // set.
    t.d().dispatch(FriendViewEvent::SHOW_FRIEND_DETAIL, entry);
    EXPECT_EQ(screens(t), kDetail);
    EXPECT_EQ(t.model<ICurrentFriendModel>()->FriendItem(), entry);

    // Cleared so that the next comparison covers the chat's events alone. A different entry is
    // used so that a current friend left over from the card would be noticed.
    t.events.clear();
    const auto other = t.list()->Friends()[1];
    t.d().dispatch(FriendViewEvent::SHOW_FRIEND_CHAT, other);
    EXPECT_EQ(screens(t), kChat);
    EXPECT_EQ(t.model<ICurrentFriendModel>()->FriendItem(), other);

    t.events.clear();
    // Text in place of a friend entry, then no data at all. Neither may touch the panel or the
    // current friend, which must still be the one from the chat dispatch above.
    t.d().dispatch("SHOW_FRIEND_DETAIL", std::string("not an entry"));
    t.d().dispatch("SHOW_FRIEND_CHAT");
    EXPECT_EQ(screens(t), std::vector<std::string>{});
    EXPECT_EQ(t.model<ICurrentFriendModel>()->FriendItem(), other);

    t.events.clear();
    // Entering chat mode adds the chat's two screens without the four removals of kChat, since
    // nothing is being exchanged here.
    t.d().dispatch(FriendViewEvent::ENTER_CHAT_MODE);
    EXPECT_EQ(screens(t), (std::vector<std::string>{"prefab_add=FriendChatPrefab",
                                                    "prefab_add=FriendControlBarPrefab"}));
}

// Each successful operation through the machine and the server's reply, with
// the current friend matching the reply's pair or not.
TEST(FriendScreenFlow, SuccessfulOperationsChangeTheScreensForTheirFriend) {
    // Builds the server's successful answer: key 35 carries the friend item as JSON text. The pair
    // of users in that item, not the argument given to the operation, is what the answer tells the
    // client.
    const auto ok = [](std::uint8_t code, const protocol::FriendItem& item) {
        return reply(code, {{35, Value(jsonOf(item))}});
    };
    // The overlay pair that begins the expected events of each row, from the operation's start and
    // its success.
    const std::vector<std::string> wait{"prefab_add=WaitingPrefab", "prefab_remove=WaitingPrefab"};
    // start is a plain function pointer, so the lambdas in the rows cannot capture anything and
    // get their window as an argument. The reply is built in advance, before the row's window
    // exists.
    struct Row {
        const char* name;
        void (*start)(Window&);
        protocol::Response reply;
        const char* current;     // the other user of the current friend; none: ""
        const char* shownAfter;  // the other user of the current friend after; none: ""
        std::vector<std::string> screens;
    };
    // The rows come in pairs where the current friend matters. Denying b while b is current gives
    // the overlay pair and then the removal of the card; denying b while a is current gives the
    // overlay pair alone. Unfriending also removes the chat and its control bar. In the deny,
    // unblock and unfriend rows the current friend is the same afterwards, while send and accept
    // move it to the reply's other user.
    const Row rows[] = {
        {"send: the card twice, the second for the new entry",
         [](Window& t) { t.sm()->SendFriendRequest("n"); },
         ok(56, friendItem("6", Status::PENDING, "me", "n")), "a", "n",
         joined(joined(wait, {"prefab_add=FriendDetailPrefab"}), kDetail)},
        {"accept: the chat of the new friend", [](Window& t) { t.sm()->AcceptFriendRequest("b"); },
         ok(58, friendItem("2", Status::ACCEPTED, "b", "me")), "", "b", joined(wait, kChat)},
        {"block: the card of the blocked user", [](Window& t) { t.sm()->BlockFriend("a"); },
         ok(59, friendItem("1", Status::BLOCKED, "me", "a")), "a", "a", joined(wait, kDetail)},
        {"deny the current friend", [](Window& t) { t.sm()->DenyFriendRequest("b"); },
         ok(57, friendItem("2", Status::DENIED, "b", "me")), "b", "b",
         joined(wait, {"prefab_remove=FriendDetailPrefab"})},
        {"deny another", [](Window& t) { t.sm()->DenyFriendRequest("b"); },
         ok(57, friendItem("2", Status::DENIED, "b", "me")), "a", "a", wait},
        {"unblock the current friend", [](Window& t) { t.sm()->UnBlockFriend("x"); },
         ok(60, friendItem("4", Status::BLOCKED, "me", "x")), "x", "x",
         joined(wait, {"prefab_remove=FriendDetailPrefab"})},
        {"unblock with no current friend", [](Window& t) { t.sm()->UnBlockFriend("x"); },
         ok(60, friendItem("4", Status::BLOCKED, "me", "x")), "", "", wait},
        {"unfriend the current friend", [](Window& t) { t.sm()->UnFriend("a"); },
         ok(61, friendItem("1", Status::ACCEPTED, "a", "me")), "a", "a",
         joined(wait, {"prefab_remove=FriendDetailPrefab", "prefab_remove=FriendControlBarPrefab",
                       "prefab_remove=FriendChatPrefab"})},
        {"unfriend another", [](Window& t) { t.sm()->UnFriend("a"); },
         ok(61, friendItem("1", Status::ACCEPTED, "a", "me")), "c", "c", wait},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Window t;
        t.ready(Friends::standard());
        auto current = t.model<ICurrentFriendModel>();
        // An empty row.current matches none of the standard users, so the model keeps its initial
        // empty state for those rows.
        for (const auto& e : t.list()->Friends()) {
            if (e->OtherUserKey() == row.current) {
                current->FriendItem(e);
            }
        }
        t.events.clear();
        // The start must come before the reply, because the machine has to be in the operation's
        // state when the answer arrives. The reply is dispatched under its own code, as the
        // server's answers are.
        row.start(t);
        t.d().dispatch(row.reply.Code(), row.reply);
        EXPECT_EQ(screens(t), row.screens);
        // A missing current friend is read as empty text, to compare with the "" in the rows.
        const auto& after = current->FriendItem();
        EXPECT_EQ(after ? after->OtherUserKey() : std::string(), row.shownAfter);
        EXPECT_EQ(t.state(), S::ready);
    }
}

TEST(FriendWindow, ZoomTogglesTheRightPanelAndChangeSizeLeavesTheFlag) {
    Window t;
    t.ready(Friends::standard());
    t.open("FriendPrefab");
    auto* view = t.shown("FriendPrefab")->getComponent<MobileFriendView>();
    ASSERT_NE(view, nullptr);
    // Reads the panel's left offset anew on each call: 455 leaves room for the list, 0 lets the
    // panel cover the full width.
    const auto left = [&] { return view->RightPanel->offsetMin().x; };
    EXPECT_EQ(left(), 455);
    view->BtnZoomChat->press();
    EXPECT_EQ(left(), 0);
    view->BtnZoomChat->press();
    EXPECT_EQ(left(), 455);
    EXPECT_FALSE(view->isZoom);

    // The flag and the width part ways here. The press sets the flag and the offset 0; showing the
    // card puts the offset back to 455 but leaves the flag true. The next press therefore turns
    // the flag to false and the offset stays 455, and it takes one more press to reach 0.
    view->BtnZoomChat->press();
    t.d().dispatch(FriendViewEvent::SHOW_FRIEND_DETAIL, t.list()->Friends()[0]);
    EXPECT_EQ(left(), 455);
    EXPECT_TRUE(view->isZoom);
    view->BtnZoomChat->press();  // acts on the flag: "normal" again
    EXPECT_EQ(left(), 455);
    view->BtnZoomChat->press();
    EXPECT_EQ(left(), 0);
}

TEST(FriendWindow, IsShownWhileOpenAndClosingClearsTheCurrentAndForwardedUsers) {
    Window t;
    t.ready(Friends::standard());
    auto noti = t.model<IFriendNotificationModel>();
    // Forwarding a user opens the window by itself, so open() is not called. The user also goes
    // into the forward model, which gives the closing something to clear.
    t.d().dispatch(FriendEvent::FORWARD_FRIEND_INFO, user("f", "Fay"));
    t.s.frame(3);
    ASSERT_NE(t.shown("FriendPrefab"), nullptr);
    EXPECT_TRUE(noti->isShowFriendView());
    // Set by hand, because the check after closing would prove nothing if no friend had been
    // current before.
    t.model<ICurrentFriendModel>()->FriendItem(t.list()->Friends()[0]);
    ASSERT_TRUE(t.model<IForwardUserModel>()->UserItem().has_value());

    // The view is looked up in place and no pointer to it is kept, since closing takes the screen
    // away.
    t.shown("FriendPrefab")->getComponent<MobileFriendView>()->CloseButton->press();
    t.s.frame(2);
    EXPECT_EQ(t.shown("FriendPrefab"), nullptr);
    EXPECT_FALSE(noti->isShowFriendView());
    EXPECT_EQ(t.model<ICurrentFriendModel>()->FriendItem(), nullptr);
    EXPECT_FALSE(t.model<IForwardUserModel>()->UserItem().has_value());
}

// The room bar's friends button: "context_dispatch_to" from a module context
// (here the friends context itself) with the screen's name as text.
TEST(FriendWindow, OpensFromAnotherContextThroughDispatchTo) {
    Window t;
    t.ready(Friends::standard());
    common::ModuleEventItem item;
    // ModuleKey names the context that shall receive the event, EventString the event and
    // DataObject its data. Together they must have the same effect as dispatching "prefab_add"
    // with the screen's name in that context.
    item.ModuleKey = "FriendModule";
    item.EventString = "prefab_add";
    item.DataObject = std::string("FriendPrefab");
    t.d().dispatch(common::QRContextEvent::DISPATCH_TO, item);
    t.s.frame(3);
    EXPECT_NE(t.shown("FriendPrefab"), nullptr);
}

}  // namespace
}  // namespace quorva::social::testing
