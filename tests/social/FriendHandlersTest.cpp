/*
 * Checks the friends module from the outside: what it sends to the server, and what replies and
 * pushed events do to its list, its models and its windows. A test builds a fixture, brings it to
 * the ready state with a known list, fires an operation or an event, and then reads the recorded
 * requests, the list entries and the collected UI events. Replies are dispatched by hand, so the
 * test decides when and how an operation is answered. The cases sit in tables, and each table row
 * gets a fresh fixture, which keeps one case's changes out of the next.
 */
#include <gtest/gtest.h>

#include <functional>

#include "main/chat/ChatRows.h"
#include "social/friends/FriendEvent.h"
#include "social/friends/models/IForwardUserModel.h"
#include "tests/social/FriendsFixture.h"

namespace quorva::social::testing {
namespace {

TEST(FriendRequests, EachOperationCarriesExactlyItsParameters) {
    // Both objects must outlive the table below, because its lambdas capture them by reference and
    // send them only when the loop runs.
    protocol::SearchItem search;
    search.SearchText = std::string("mi");
    protocol::ChatListItem page;
    page.Recipient_Guid = std::string("a");
    page.Pages = 2;
    struct Row {
        std::uint8_t code;
        std::function<void(Friends&)> send;
        std::vector<std::uint8_t> keys;
        std::string value;  // under 31 or 35
    };
    // The key lists show three shapes of request. Operations on one user carry that user's key
    // under 31, operations with an object carry its JSON under 35, and operations without a
    // parameter carry only 0 and 42.
    const Row rows[] = {
        {56, [](Friends& t) { t.sm()->SendFriendRequest("c"); }, {0, 31, 42}, "c"},
        {57, [](Friends& t) { t.sm()->DenyFriendRequest("b"); }, {0, 31, 42}, "b"},
        {58, [](Friends& t) { t.sm()->AcceptFriendRequest("b"); }, {0, 31, 42}, "b"},
        {59, [](Friends& t) { t.sm()->BlockFriend("a"); }, {0, 31, 42}, "a"},
        {60, [](Friends& t) { t.sm()->UnBlockFriend("x"); }, {0, 31, 42}, "x"},
        {61, [](Friends& t) { t.sm()->UnFriend("a"); }, {0, 31, 42}, "a"},
        {64, [](Friends& t) { t.sm()->StateFire(T::state_deny_all_friend_request); }, {0, 42}, ""},
        {46, [&](Friends& t) { t.sm()->SearchUser(search); }, {0, 35, 42}, jsonOf(search)},
        {62, [&](Friends& t) { t.sm()->GetChatMessage(page); }, {0, 35, 42}, jsonOf(page)},
        {54,
         [](Friends& t) { t.d().dispatch(54, chat("m1", "me", "a", "secret words")); },
         {0, 35, 42},
         jsonOf(chat("m1", "me", "a", "secret words"))},
        {55, [](Friends& t) { t.sm()->StateFire(T::state_get_friend_list); }, {0, 42}, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.code));
        Friends t;
        t.ready(Friends::standard());
        // Counting before and after lets the check hold even if getting ready has already sent a
        // request with the same code, as the friend list request may have been.
        const int before = t.server->count(row.code);
        row.send(t);
        // This has to be an ASSERT: the lines below dereference the last request of this code.
        ASSERT_EQ(t.server->count(row.code), before + 1);
        const auto* sent = t.server->last(row.code);
        EXPECT_EQ(sent->keys(), row.keys);
        EXPECT_EQ(sent->integer(0), 1);
        EXPECT_EQ(sent->text(42), "FriendModule");
        // Rows without a value have the keys 0 and 42 only, so keys[1] would be 42 there and the
        // comparison would read the module name instead of a parameter.
        if (!row.value.empty()) {
            EXPECT_EQ(sent->text(row.keys[1]), row.value);
        }
    }
}

// Each row starts an operation and answers it at once. Whatever the answer, the state must return
// to ready, the list must match the row, and a toast must appear exactly when the row names one.
TEST(FriendReplies, SuccessRefusalAndUnreadableRepliesEndInReady) {
    struct Row {
        const char* name;
        std::function<void(Friends&)> start;
        protocol::Response reply;
        std::vector<std::string> entries;
        std::string toast;  // empty: none
    };
    // Builds a successful reply with the item's JSON under 35. Refusals in the table call
    // textReply directly with a non-zero third argument and the server's text.
    const auto ok = [](std::uint8_t code, const protocol::FriendItem& item) {
        return textReply(code, {{35, jsonOf(item)}});
    };
    // Entries read as id:status, in list order. The fixture's list holds a as a friend (1:1), a
    // request from b (2:0), a request to c (3:0) and x blocked by the player (4:3).
    const std::vector<std::string> standard{"1:1", "2:0", "3:0", "4:3"};
    // A changed entry is taken out and added again at the end, so accepting b gives 1:1, 3:0, 4:3,
    // 2:1. The old entry is found by its other user and not by its id: blocking a returns id 5,
    // yet entry 1 disappears. An item counts only if the player is exactly one of its two users,
    // so b with q and me with me both leave the list as it was. The toast text is escaped before
    // it is coloured.
    const Row rows[] = {
        {"accept",
         [](Friends& t) { t.sm()->AcceptFriendRequest("b"); },
         ok(58, friendItem("2", Status::ACCEPTED, "b", "me")),
         {"1:1", "3:0", "4:3", "2:1"},
         ""},
        {"deny",
         [](Friends& t) { t.sm()->DenyFriendRequest("b"); },
         ok(57, friendItem("2", Status::DENIED, "b", "me")),
         {"1:1", "3:0", "4:3"},
         ""},
        {"block an accepted friend",
         [](Friends& t) { t.sm()->BlockFriend("a"); },
         ok(59, friendItem("5", Status::BLOCKED, "me", "a")),
         {"2:0", "3:0", "4:3", "5:3"},
         ""},
        {"unblock",
         [](Friends& t) { t.sm()->UnBlockFriend("x"); },
         ok(60, friendItem("4", Status::BLOCKED, "me", "x")),
         {"1:1", "2:0", "3:0"},
         ""},
        {"cancel a sent request",
         [](Friends& t) { t.sm()->UnFriend("c"); },
         ok(61, friendItem("3", Status::PENDING, "me", "c")),
         {"1:1", "2:0", "4:3"},
         ""},
        {"send",
         [](Friends& t) { t.sm()->SendFriendRequest("n"); },
         ok(56, friendItem("6", Status::PENDING, "me", "n")),
         {"1:1", "2:0", "3:0", "4:3", "6:0"},
         ""},
        {"deny all drops the requests received",
         [](Friends& t) { t.sm()->StateFire(T::state_deny_all_friend_request); },
         textReply(64, {}),
         {"1:1", "3:0", "4:3"},
         ""},
        {"refused, with mark-up in the text", [](Friends& t) { t.sm()->BlockFriend("a"); },
         textReply(59, {}, 3, "No <b>way</b>"), standard,
         "<color=red>No &lt;b&gt;way&lt;/b&gt;</color>"},
        {"success without 35", [](Friends& t) { t.sm()->BlockFriend("a"); }, textReply(59, {}),
         standard, "<color=red>The server's answer could not be read.</color>"},
        {"success with text that is not JSON", [](Friends& t) { t.sm()->AcceptFriendRequest("b"); },
         textReply(58, {{35, "<html>"}}), standard,
         "<color=red>The server's answer could not be read.</color>"},
        {"an item without a recipient", [](Friends& t) { t.sm()->AcceptFriendRequest("b"); },
         textReply(58, {{35, R"({"Id":"2","Status":1,"Sender":{"UserKey":"b"}})"}}), standard,
         "<color=red>The server's answer names other players.</color>"},
        {"an item of two other players", [](Friends& t) { t.sm()->AcceptFriendRequest("b"); },
         ok(58, friendItem("2", Status::ACCEPTED, "b", "q")), standard,
         "<color=red>The server's answer names other players.</color>"},
        {"an item of the player with itself", [](Friends& t) { t.sm()->AcceptFriendRequest("b"); },
         ok(58, friendItem("2", Status::ACCEPTED, "me", "me")), standard,
         "<color=red>The server's answer names other players.</color>"},
        {"search refused", [](Friends& t) { t.sm()->SearchUser({}); },
         textReply(46, {}, 1, "Too short"), standard, "<color=red>Too short</color>"},
        {"search paging out of range", [](Friends& t) { t.sm()->SearchUser({}); },
         textReply(
             46,
             {{35,

               R"({"SearchResult":[{"UserKey":"q"}],"PagingItem":{"current_page":3,"total_pages":2}})"}}),
         standard, "<color=red>The server's answer could not be read.</color>"},
        {"history without a page", [](Friends& t) { t.sm()->GetChatMessage({}); },
         textReply(62, {}), standard, "<color=red>The server's answer could not be read.</color>"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Friends t;
        t.ready(Friends::standard());
        row.start(t);
        // The reply is dispatched under its own code, which in each row is the code the started
        // operation was sent with.
        t.d().dispatch(row.reply.Code(), row.reply);
        EXPECT_EQ(t.state(), S::ready);
        EXPECT_EQ(t.entries(), row.entries);
        // All toasts are counted first and the exact text afterwards, so a second toast with a
        // different text fails the row as well.
        int toasts = 0;
        for (const auto& e : t.events) {
            toasts += e.starts_with("quick_message") ? 1 : 0;
        }
        EXPECT_EQ(toasts, row.toast.empty() ? 0 : 1);
        if (!row.toast.empty()) {
            EXPECT_EQ(t.count("quick_message=" + row.toast), 1);
        }
    }
}

// The list has to survive both the request and a refusal, since four entries are still there after
// each. Only a reply that can be read replaces it.
TEST(FriendReplies, TheListIsReplacedOnlyByAGoodReply) {
    Friends t;
    t.ready(Friends::standard());
    t.sm()->StateFire(T::state_get_friend_list);
    EXPECT_EQ(t.entries().size(), 4U) << "the request keeps the list";
    t.d().dispatch(55, textReply(55, {}, 2, "Busy"));
    EXPECT_EQ(t.entries().size(), 4U);
    EXPECT_EQ(t.count("quick_message=<color=red>Busy</color>"), 1);
    EXPECT_EQ(t.state(), S::ready);

    t.sm()->StateFire(T::state_get_friend_list);
    // Bad elements are dropped one by one without rejecting the whole reply. The null and the
    // friendship between p and q are skipped, and the request from r remains as 7:0.
    const std::string withNulls = "[null," + jsonOf(friendItem("7", Status::PENDING, "r", "me")) +
                                  "," + jsonOf(friendItem("8", Status::ACCEPTED, "p", "q")) + "]";
    t.d().dispatch(55, textReply(55, {{35, withNulls}}));
    EXPECT_EQ(t.entries(), (std::vector<std::string>{"7:0"}));
    // b's request from the first list, then r's.
    EXPECT_EQ(t.model<IFriendNotificationModel>()->NotiFriends().size(), 2U);
    EXPECT_EQ(t.state(), S::ready);
}

TEST(FriendReplies, UnreadCountsAloneRaiseTheButtonWhenNothingIsPending) {
    Friends t;
    // Uses start and not ready, because the first list reply is the one under test. Its three
    // unread messages from a must raise the button although both entries are accepted and nothing
    // is queued as a notification.
    t.start();
    t.d().dispatch(
        55,
        textReply(55, {{35, jsonOf(std::vector{friendItem("1", Status::ACCEPTED, "a", "me", 3),
                                               friendItem("2", Status::ACCEPTED, "d", "me")})}}));
    EXPECT_EQ(t.count("NEW_BUTTON_NOTI_EVENT"), 1);
    EXPECT_TRUE(t.model<IFriendNotificationModel>()->NotiFriends().empty());
}

// Pushed events are applied without any request from the player. Besides the list, each row checks
// which windows close, in which order, and how many notifications are queued afterwards.
TEST(FriendEvents, EachEventChangesTheListTheCardAndTheNotifications) {
    struct Row {
        const char* name;
        std::int32_t code;
        protocol::FriendItem item;
        const char* open;  // the open card's other user
        std::vector<std::string> entries;
        // Prefab names in the order of their removal. The order is compared too: a deny closes the
        // detail card first, while an unfriending or a block closes it last.
        std::vector<std::string> closed;
        std::size_t noti;
    };
    // An accept moves the entry to the end (3:1 comes last), while an update of a friend keeps its
    // place (1:1 stays first). The forged rows name two strangers or the player twice, and must
    // change neither list, windows nor notifications.
    const Row rows[] = {
        {"a request received",
         203,
         friendItem("9", Status::PENDING, "n", "me"),
         "n",
         {"1:1", "2:0", "3:0", "4:3", "9:0"},
         {"FriendDetailPrefab"},
         1},
        {"an accept of the card's user clears it",
         205,
         friendItem("3", Status::ACCEPTED, "me", "c"),
         "c",
         {"1:1", "2:0", "4:3", "3:1"},
         {"FriendDetailPrefab"},
         1},
        {"an accept of another user leaves the card",
         205,
         friendItem("3", Status::ACCEPTED, "me", "c"),
         "a",
         {"1:1", "2:0", "4:3", "3:1"},
         {},
         1},
        {"a deny",
         204,
         friendItem("3", Status::DENIED, "me", "c"),
         "c",
         {"1:1", "2:0", "4:3"},
         {"FriendDetailPrefab", "FriendControlBarPrefab", "FriendChatPrefab"},
         0},
        {"an unfriending",
         206,
         friendItem("1", Status::ACCEPTED, "a", "me"),
         "a",
         {"2:0", "3:0", "4:3"},
         {"FriendControlBarPrefab", "FriendChatPrefab", "FriendDetailPrefab"},
         0},
        {"a block of the player",
         207,
         friendItem("5", Status::BLOCKED, "a", "me"),
         "a",
         {"2:0", "3:0", "4:3", "5:3"},
         {"FriendControlBarPrefab", "FriendChatPrefab", "FriendDetailPrefab"},
         0},
        {"an update of an accepted friend",
         210,
         friendItem("1", Status::ACCEPTED, "a", "me", 0),
         nullptr,
         {"1:1", "2:0", "3:0", "4:3"},
         {},
         0},
        {"forged: two other users",
         203,
         friendItem("9", Status::PENDING, "b", "c"),
         "c",
         {"1:1", "2:0", "3:0", "4:3"},
         {},
         0},
        {"forged: the player twice",
         205,
         friendItem("9", Status::ACCEPTED, "me", "me"),
         nullptr,
         {"1:1", "2:0", "3:0", "4:3"},
         {},
         0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Friends t;
        t.ready(Friends::standard());
        // The standard list contains b's request, which is already queued once the fixture is
        // ready. Emptying the queue makes the row's number count the event alone.
        t.model<IFriendNotificationModel>()->RemoveAllNoti();
        auto current = t.model<ICurrentFriendModel>();
        // The open card gets an entry of its own with id 0, which is not in the list. Closing it
        // therefore depends on the other user's key and not on the id or the object.
        if (row.open != nullptr) {
            auto entry = std::make_shared<common::FriendItemSuper>(
                "me", friendItem("0", Status::ACCEPTED, row.open, "me"), false);
            current->FriendItem(entry);
        }
        // Setting the current friend and getting ready may leave UI events behind, so they are
        // cleared just before the event under test.
        t.events.clear();
        Logged logged;
        t.event(row.code, 35, jsonOf(row.item));
        EXPECT_EQ(t.entries(), row.entries);
        // A friendship between others is passed over without an error line.
        for (const auto& [level, text] : logged.lines) {
            EXPECT_NE(level, log::Level::Error) << text;
        }
        std::vector<std::string> closed;
        for (const auto& e : t.events) {
            if (e.starts_with("prefab_remove=")) {
                // The prefix prefab_remove= is 14 characters long, so this keeps the prefab name
                // alone.
                closed.push_back(e.substr(14));
            }
        }
        EXPECT_EQ(closed, row.closed);
        EXPECT_EQ(t.model<IFriendNotificationModel>()->NotiFriends().size(), row.noti);
        // Selects one table row by the start of its name. Renaming that row would skip this check
        // without failing the test.
        if (std::string(row.name).starts_with("an accept of the card")) {
            EXPECT_FALSE(current->FriendItem());
        }
        EXPECT_EQ(t.state(), S::ready);
    }
}

// A private line is applied only if it comes from a friend, is addressed to the player, and
// carries sender data that match its sender key. Its text must stay out of the log whether it is
// applied or refused.
TEST(FriendEvents, PrivateLinesAreCheckedAndNeverLogged) {
    struct Row {
        const char* name;
        protocol::ChatItem line;
        bool applied;
    };
    // The key names a as the sender while the attached user data belong to b, so the line
    // contradicts itself.
    auto impostor = chat("m2", "a", "me", "secret words");
    impostor.SenderUserItem = user("b", "B");
    const Row rows[] = {
        {"from a friend", chat("m1", "a", "me", "secret words"), true},
        {"to two other users", chat("m1", "a", "b", "secret words"), false},
        {"without keys", chat("m1", "", "", "secret words"), false},
        {"sender data of another user", impostor, false},
        {"from a blocked user", chat("m1", "x", "me", "secret words"), false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Friends t;
        t.ready(Friends::standard());
        Logged logged;
        t.event(202, 73, jsonOf(row.line));
        EXPECT_EQ(t.count("CHAT_LIST_ADD"), row.applied ? 1 : 0);
        EXPECT_EQ(t.count("NEW_BUTTON_NOTI_EVENT"), row.applied ? 1 : 0);
        // The fixture starts a with 2 unread messages, so an applied line makes 3. The refused
        // rows read the same entry and must still find 2.
        EXPECT_EQ(t.list()->GetFriend("a", "me")->NewMessageCount(), row.applied ? 3 : 2);
        for (const auto& [level, text] : logged.lines) {
            EXPECT_EQ(text.find("secret words"), std::string::npos) << text;
        }
    }
    // An event before the first list reply is applied; the reply then replaces the list.
    Friends t;
    t.start();
    t.event(203, 35, jsonOf(friendItem("9", Status::PENDING, "n", "me")));
    EXPECT_EQ(t.entries(), (std::vector<std::string>{"9:0"}));
    t.d().dispatch(55, textReply(55, {{35, jsonOf(Friends::standard())}}));
    // The standard list has four entries, so a size of 4 also shows that the early entry 9 was not
    // merged into it.
    EXPECT_EQ(t.entries().size(), 4U);
}

TEST(FriendCommands, SearchPagesAndHistoryPagesLandInTheirModels) {
    Friends t;
    t.ready(Friends::standard());
    auto search = t.model<ISearchUserModel>();
    // Runs one full search: the request first, then a reply whose fourth paging value is the given
    // page. Each call must end in ready, or the next search would start from another state.
    const auto answer = [&](std::vector<protocol::UserItem> users, int page) {
        protocol::SearchItem s;
        s.SearchResult = std::move(users);
        s.PagingItem = protocol::PagingItem{9, 2, 2, page, 5};
        t.sm()->SearchUser({});
        t.d().dispatch(46, textReply(46, {{35, jsonOf(s)}}));
        EXPECT_EQ(t.state(), S::ready);
    };
    // Page 1 starts the results afresh and later pages add to them without repeating a user: p and
    // q, then q and r, make 3. An empty page shows a toast and keeps those 3, and a new page 1
    // leaves only s.
    answer({user("p", "P"), user("q", "Q")}, 1);
    answer({user("q", "Q"), user("r", "R")}, 2);
    EXPECT_EQ(search->Users().size(), 3U);
    answer({}, 3);
    EXPECT_EQ(t.count("quick_message=No User Found !!!"), 1);
    EXPECT_EQ(search->Users().size(), 3U);
    answer({user("s", "S")}, 1);
    EXPECT_EQ(search->Users().size(), 1U);

    protocol::ChatListResultItem page;
    auto mine = chat("h1", "me", "a", "secret words");
    page.ChatItemList =
        std::vector<protocol::ChatItem>{mine, chat("h2", "a", "me", "secret words")};
    page.PagingItem = protocol::PagingItem{2, 2, 2, 1, 1};
    Logged logged;
    // The request names no conversation here. The lines are filed under the other user's key, so a
    // line from the player to a and one from a to the player both land under a.
    t.sm()->GetChatMessage({});
    t.d().dispatch(62, textReply(62, {{35, jsonOf(page)}}));
    EXPECT_EQ(t.state(), S::ready);
    const auto conversation = t.model<IChatModel>()->GetChatByUserKey("a");
    ASSERT_EQ(conversation->Chats.size(), 2U);
    EXPECT_EQ(conversation->Chats[0].SenderUserItem->UserName, "sender");
    EXPECT_EQ(conversation->Chats[1].SenderUserItem->UserName, "name-a");
    for (const auto& [level, text] : logged.lines) {
        EXPECT_EQ(text.find("secret words"), std::string::npos) << text;
    }

    t.sm()->GetChatMessage({});
    // The unreadable page must leave the conversation as it was, so the two lines read before are
    // still there.
    t.d().dispatch(62, textReply(62, {{35, "not json"}}));
    EXPECT_EQ(t.state(), S::ready);
    EXPECT_EQ(conversation->Chats.size(), 2U);
}

TEST(FriendContext, SharesTheListBridgesTheForwardAndSendsPublicLinesThroughMain) {
    Friends t(main::InstallChatRows);
    t.ready(Friends::standard());
    // Compares pointers, not contents: the main context must hand out the very list object the
    // friends module changes, so a block made here is seen there at once.
    auto mainList = t.s.main.Context()->injector().get<common::IFriendListModel>();
    EXPECT_EQ(mainList, t.list());
    EXPECT_TRUE(mainList->IsBlockedByMe("x"));

    t.s.main.Dispatcher().dispatch(FriendEvent::FORWARD_FRIEND_INFO, user("q", "Q"));
    EXPECT_EQ(t.count("prefab_add=FriendPrefab"), 1);
    EXPECT_EQ(t.count("prefab_add=SearchUserDetailPrefab"), 1);
    EXPECT_EQ(t.model<IForwardUserModel>()->UserItem()->UserKey, "q");
    // A payload of another type clears the forwarded user, so q from the previous event does not
    // stay on display.
    t.d().dispatch(FriendEvent::FORWARD_FRIEND_INFO.key(), std::string("not a user"));
    EXPECT_FALSE(t.model<IForwardUserModel>()->UserItem());

    // A public line is dispatched on the friends dispatcher but leaves under the main module's
    // name, unlike the friend requests, which carry FriendModule under 42.
    t.d().dispatch(38, chat("g1", "me", "", "hi all"));
    ASSERT_EQ(t.server->count(38), 1);
    EXPECT_EQ(t.server->last(38)->text(42), "MainModule");
}

}  // namespace
}  // namespace quorva::social::testing
