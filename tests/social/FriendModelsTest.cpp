/*
 * Checks the friend models mostly through the Friends fixture: each test loads a list, calls a
 * model directly and then reads back its entries and the events it raised. The cases cover how an
 * item's status and side are read, how the friend list finds, replaces and removes pairs, and how
 * unread counts, notifications, search results and chat pages build up. Event lists are often
 * cleared halfway, so the later expectations cover just the calls after that point.
 */
#include <gtest/gtest.h>

#include "social/friends/chat/ChatItemComparer.h"
#include "social/friends/models/FriendListModel.h"
#include "tests/social/FriendsFixture.h"

namespace quorva::social::testing {
namespace {

using common::FriendItemSuper;

TEST(FriendItemSuper, EveryDerivedTestFollowsTheStatusAndTheSide) {
    struct Row {
        Status status;
        bool iSent;
        std::vector<bool> want;  // pending, waitMe, waitOther, friend, denied, deniedByMe,
                                 // deniedByOther, blocked, blockedByMe, blockedByOther
    };
    // For a denied or blocked item the sender is the one who denied or blocked, whoever asked
    // first: DENIED with iSent true sets deniedByMe, with false deniedByOther. For PENDING the
    // side decides who still has to accept.
    const Row rows[] = {
        {Status::PENDING, true, {1, 0, 1, 0, 0, 0, 0, 0, 0, 0}},
        {Status::PENDING, false, {1, 1, 0, 0, 0, 0, 0, 0, 0, 0}},
        {Status::ACCEPTED, true, {0, 0, 0, 1, 0, 0, 0, 0, 0, 0}},
        {Status::DENIED, true, {0, 0, 0, 0, 1, 1, 0, 0, 0, 0}},
        {Status::DENIED, false, {0, 0, 0, 0, 1, 0, 1, 0, 0, 0}},
        {Status::BLOCKED, true, {0, 0, 0, 0, 0, 0, 0, 1, 1, 0}},
        {Status::BLOCKED, false, {0, 0, 0, 0, 0, 0, 0, 1, 0, 1}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(static_cast<int>(row.status)) + (row.iSent ? " sent" : " got"));
        const auto item = row.iSent ? friendItem("1", row.status, "me", "o")
                                    : friendItem("1", row.status, "o", "me");
        const FriendItemSuper e("me", item, false);
        const std::vector<bool> got{e.IsPending(),
                                    e.IsWaitingForMeToAccept(),
                                    e.IsWaitingForOtherToAccept(),
                                    e.IsFriend(),
                                    e.IsDenied(),
                                    e.IsDeniedByMe(),
                                    e.IsDeniedByOther(),
                                    e.IsBlocked(),
                                    e.IsBlockedByMe(),
                                    e.IsBlockedByOther()};
        EXPECT_EQ(got, row.want);
        EXPECT_EQ(e.IsAccepted(), e.IsFriend());
        EXPECT_EQ(e.OtherUserKey(), "o");
        EXPECT_EQ(*e.MyUserItem()->UserKey, "me");
    }
    const json::DateTime at = *json::DateTime::parse("2026-01-02T03:04:05Z");
    // Without an item the entry counts as pending and takes its last update from the clock passed
    // in, which is fixed here so the time can be compared exactly.
    const FriendItemSuper empty("me", std::nullopt, false, [at] { return at; });
    EXPECT_TRUE(empty.IsPending());
    EXPECT_EQ(empty.Status(), Status::PENDING);
    EXPECT_FALSE(empty.OtherUserItem());
    EXPECT_EQ(empty.LastUpdate(), at);

    FriendItemSuper kept("me", friendItem("1", Status::PENDING, "o", "me", 7), false);
    // The incoming item has a count of 0, yet the 7 unread messages survive while the status
    // changes.
    kept.UpdateFriendItem(friendItem("1", Status::ACCEPTED, "o", "me", 0));
    EXPECT_EQ(kept.NewMessageCount(), 7);
    EXPECT_TRUE(kept.IsFriend());
}

TEST(FriendListModel, PairLookUpsGoBothWaysAndNeverForEqualKeys) {
    Friends t;
    t.ready(Friends::standard());
    auto list = t.list();
    EXPECT_EQ(list->GetFriend("a", "me"), list->GetFriend("me", "a"));
    ASSERT_TRUE(list->GetFriend("me", "a"));
    EXPECT_FALSE(list->GetFriend("me", "me"));
    EXPECT_FALSE(list->GetFriend("a", "a"));
    // IsFriend also holds for a pair that is not accepted; code that needs an accepted friend has
    // to ask IsAcceptedFriend.
    EXPECT_TRUE(list->IsFriend("c", "me"));
    EXPECT_FALSE(list->IsAcceptedFriend("c", "me"));
    EXPECT_TRUE(list->IsAcceptedFriend("me", "a"));
    EXPECT_EQ(list->GetFriend_2("a")->FriendItem->Id, "1");
    EXPECT_FALSE(list->GetFriend_2("b"));

    // Removal by keys takes only the given direction.
    list->RemoveFriend(friendItem("", Status::PENDING, "c", "me"));
    // The entry runs from me to c, so the removal given as c to me leaves it in place. Two events
    // for c are still expected below, though just one removal takes an entry away.
    EXPECT_TRUE(list->IsFriend("me", "c"));
    list->RemoveFriend(friendItem("", Status::PENDING, "me", "c"));
    EXPECT_FALSE(list->IsFriend("me", "c"));
    EXPECT_EQ(t.count("FRIEND_LIST_UPDATE=c"), 2);
}

TEST(FriendListModel, UpdateFriendMovesAFreshEntryWhileUpdateFrienDataKeepsIt) {
    Friends t;
    t.ready(Friends::standard());
    auto list = t.list();
    auto before = list->GetFriend("a", "me");
    // Set by hand as a marker: it survives UpdateFrienData, which changes the entry in place, and
    // is gone after UpdateFriend, which puts a new object at the end of the list.
    before->IsRequestChatData = true;
    list->UpdateFrienData(friendItem("1b", Status::ACCEPTED, "a", "me", 0));
    EXPECT_EQ(list->GetFriend("a", "me"), before);
    EXPECT_EQ(before->FriendItem->Id, "1b");
    EXPECT_EQ(before->NewMessageCount(), 2);
    EXPECT_TRUE(before->IsRequestChatData);
    EXPECT_EQ(t.entries().front(), "1b:1");
    EXPECT_EQ(t.count("UPDATE_FRIEND_ITEM"), 1);

    t.events.clear();
    list->UpdateFriend(friendItem("1c", Status::ACCEPTED, "a", "me", 0));
    const auto after = list->GetFriend("a", "me");
    EXPECT_NE(after, before);
    EXPECT_EQ(t.entries(), (std::vector<std::string>{"2:0", "3:0", "4:3", "1c:1"}));
    EXPECT_TRUE(after->IsNew);
    EXPECT_FALSE(after->IsRequestChatData);
    EXPECT_EQ(after->NewMessageCount(), 0);
    EXPECT_EQ(t.events, (std::vector<std::string>{"FRIEND_LIST_UPDATE=a", "FRIEND_LIST_UPDATE"}));

    t.events.clear();
    // There is no entry for q, so the update is dropped without an event.
    list->UpdateFrienData(friendItem("9", Status::ACCEPTED, "q", "me"));
    EXPECT_TRUE(t.events.empty());
}

TEST(FriendListModel, UnreadCountsFollowTheOpenChatAndNeverTheSender) {
    struct Row {
        const char* name;
        const char* open;  // the open chat's other user; none: no chat open
        const char* from;
        const char* to;
        int want;
    };
    // The entry for a starts with 2 unread. A message from a makes that 3, or 0 when the chat with
    // a is open. One sent by the player leaves 2 with no chat open, but gives 0 when some chat is
    // open, even the one with d.
    const Row rows[] = {
        {"from the open chat's friend", "a", "a", "me", 0},
        {"from a friend while another chat is open", "d", "a", "me", 3},
        {"from a friend with no chat open", nullptr, "a", "me", 3},
        {"sent by the player with its chat open", "a", "me", "a", 0},
        {"sent by the player with no chat open stays unread-free", nullptr, "me", "a", 2},
        {"sent by the player while another chat is open", "d", "me", "a", 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Friends t;
        auto items = Friends::standard();
        items.push_back(friendItem("5", Status::ACCEPTED, "d", "me"));
        t.ready(items);
        auto current = t.model<ICurrentFriendModel>();
        if (row.open != nullptr) {
            current->FriendItem(t.list()->GetFriend(row.open, "me"));
        }
        t.list()->UpdateLastMessage(chat("m", row.from, row.to, "text"));
        const auto entry = t.list()->GetFriend("a", "me");
        EXPECT_EQ(entry->NewMessageCount(), row.want);
        EXPECT_EQ(entry->LastMessage(), "text");
    }
}

TEST(FriendListModel, ABlockAnywhereInThePairBlocksThePrivateLines) {
    Friends t;
    // The pair with x has two items and the pending one comes first, so the look-up must not stop
    // at the first match. The block of y was sent by y and is not the player's.
    t.ready({friendItem("1", Status::PENDING, "me", "x"),
             friendItem("2", Status::BLOCKED, "me", "x"),
             friendItem("3", Status::BLOCKED, "y", "me")});
    EXPECT_TRUE(t.list()->IsBlockedByMe("x"));
    EXPECT_FALSE(t.list()->IsBlockedByMe("y"));
    EXPECT_FALSE(t.list()->IsBlockedByMe("z"));
}

TEST(FriendNotificationModel, QueuesByTheOtherUserUnlessTheWindowIsShown) {
    Friends t;
    t.ready();
    auto noti = t.model<IFriendNotificationModel>();
    const auto sentByMe = friendItem("1", Status::ACCEPTED, "me", "c");
    noti->AddNoti(sentByMe, NotiState::Friend);
    noti->AddNoti(friendItem("2", Status::PENDING, "b", "me"), NotiState::Pending);
    ASSERT_EQ(noti->NotiFriends().size(), 2U);
    EXPECT_EQ(noti->NotiFriends()[0].UserKey, "c");
    EXPECT_EQ(t.count("NEW_BUTTON_NOTI_EVENT"), 2);

    // Removal goes by the other user alone: the id, direction and NotiState all differ from what
    // was queued for c, and that notice still goes. With b still queued, no cancel event is due.
    noti->RemoveNoti(friendItem("3", Status::ACCEPTED, "c", "me"), NotiState::Block);
    EXPECT_EQ(noti->NotiFriends().size(), 1U);
    EXPECT_EQ(t.count("CANCEL_BUTTON_NOTI_EVENT"), 0);
    noti->RemoveAllNoti();
    noti->RemoveNoti(sentByMe, NotiState::Pending);
    // The two calls above share one cancel event, so emptying the queue and removing from an empty
    // one do not both raise it.
    EXPECT_EQ(t.count("CANCEL_BUTTON_NOTI_EVENT"), 1);

    t.events.clear();
    // With the window shown, notices raise tab events instead of joining the queue, and the
    // player's own chat line raises none.
    noti->isShowFriendView(true);
    noti->AddNoti(sentByMe, NotiState::Block);
    noti->AddChatNoti(chat("m", "a", "me"));
    noti->AddChatNoti(chat("m", "me", "a"));
    EXPECT_TRUE(noti->NotiFriends().empty());
    EXPECT_EQ(t.events,
              (std::vector<std::string>{"TAB_BLOCK_NOTI_EVENT", "TAB_FRIEND_NOTI_EVENT"}));
}

TEST(SearchUserModel, PagesAppendNewUsersOnlyAndClearKeepsThePagingObject) {
    Friends t;
    t.ready();
    auto search = t.model<ISearchUserModel>();
    search->Add({user("a", "A"), user("b", "B")});
    // Duplicates are dropped against earlier pages and within the page itself, and the first one
    // wins: c keeps the name C, not C2.
    search->AddRange({user("b", "B"), user("c", "C"), user("c", "C2")});
    ASSERT_EQ(search->Users().size(), 3U);
    EXPECT_EQ(search->Users()[2].UserName, "C");
    // The address is kept to show that Clear resets the fields in place, so references to the
    // paging object stay usable.
    auto* paging = &search->Paging();
    paging->total = 9;
    paging->current_page = 2;
    search->Clear();
    EXPECT_EQ(&search->Paging(), paging);
    EXPECT_EQ(paging->total, 0);
    EXPECT_EQ(paging->current_page, 0);
    EXPECT_TRUE(search->Users().empty());
    EXPECT_FALSE(search->FirstUserItem());
}

TEST(ChatModel, PagesMergeByIdIgnoringCaseUnderTheFirstLinesConversation) {
    const ChatItemComparer same;
    EXPECT_TRUE(same(chat("AbC", "a", "me"), chat("aBc", "x", "y")));
    // Lines with an empty id never match, not even with equal content, so none is lost as a
    // duplicate.
    EXPECT_FALSE(same(chat("", "a", "me"), chat("", "a", "me")));
    // Ids that match without regard to case must also hash alike, or a hashed container would miss
    // the duplicate.
    EXPECT_EQ(same.hash(chat("AbC", "a", "me")), same.hash(chat("abc", "a", "me")));

    Friends t;
    t.ready();
    auto chats = t.model<IChatModel>();
    chats->AddChats(chat("m1", "a", "me"));
    chats->AddChats(chat("m1", "a", "me"));
    chats->AddChats(chat("", "me", "a"));
    protocol::ChatListResultItem page;
    // Of this page m2 and the line without an id are appended, while M1 is dropped as the m1
    // already stored. That makes four lines with the two from before.
    page.ChatItemList = std::vector<protocol::ChatItem>{chat("m2", "me", "a"),
                                                        chat("M1", "a", "me"), chat("", "a", "me")};
    page.PagingItem = protocol::PagingItem{4, 3, 3, 1, 2};
    chats->AddRangeChats(page);
    const auto conversation = chats->GetChatByUserKey("a");
    std::vector<std::string> ids;
    for (const auto& c : conversation->Chats) {
        ids.push_back(c.Id.value_or("-"));
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"m1", "", "m2", ""}));
    EXPECT_EQ(conversation->Paging.total_pages, 2);
    EXPECT_EQ(t.count("CHAT_LIST_ADD_RANGE"), 1);

    protocol::ChatListResultItem empty;
    empty.ChatItemList = std::vector<protocol::ChatItem>{};
    // An empty page has no first line to name a conversation, so it raises no event and leaves the
    // paging as it was.
    chats->AddRangeChats(empty);
    EXPECT_EQ(t.count("CHAT_LIST_ADD_RANGE"), 1);
    EXPECT_EQ(conversation->Paging.total_pages, 2);

    chats->ClearMessageByUserKey("never");
    // Clearing an unknown key must not create an empty conversation for it.
    EXPECT_EQ(chats->ChatDicts().count("never"), 0U);
    chats->UpdateChatData(user("a", "Renamed"));
    // The new name reaches the lines a sent; m2 was sent by the player and keeps its sender name.
    EXPECT_EQ(conversation->Chats[0].SenderUserItem->UserName, "Renamed");
    EXPECT_EQ(conversation->Chats[2].SenderUserItem->UserName, "sender");
    EXPECT_EQ(t.count("UPDATE_CHATDATA"), 1);
}

}  // namespace
}  // namespace quorva::social::testing
