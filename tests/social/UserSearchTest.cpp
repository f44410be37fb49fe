/*
 * Tests the user search from the typed text to the result card. The first three tests check plain
 * functions with tables: cleaning the text, the card's buttons by relation, and the tip below the
 * list. The others run the real window through the Search fixture, in which the test plays the
 * server: type() sends request 46, sent() reads it back, and answer() or refuse() replies. A
 * request has to be answered or refused before the next operation, because the state machine takes
 * a new one when it is back in ready.
 */
#include <gtest/gtest.h>

#include "platform/json/Json.h"
#include "platform/net/Value.h"
#include "social/friends/models/FriendListModel.h"
#include "social/friends/models/ISearchUserModel.h"
#include "social/friends/views/FriendCardRules.h"
#include "social/friends/views/LoadMoreView.h"
#include "social/friends/views/MobileSearchUserDetailView.h"
#include "social/friends/views/MobileSearchUserListView.h"
#include "social/friends/views/MobileSearchUserView.h"
#include "tests/social/FriendChatFixture.h"

namespace quorva::social::testing {
namespace {

namespace card = friend_card;
using L = MobileSearchUserListView;

TEST(SearchText, IsTrimmedFreedOfControlsAndCutAtTheLongestName) {
    // Controls are taken out without leaving a space, so "pl\na" becomes "pla", and text made of
    // nothing else becomes empty. The limit is 16 characters and not bytes: the 26 letters stop at
    // "p", while 17 two-byte letters, 34 bytes, keep 32 bytes. A cut by bytes would keep 8 of them
    // or could split one in half.
    const struct {
        const char* typed;
        const char* cleaned;
    } rows[] = {
        {"  pla  ", "pla"},
        {"pl\na", "pla"},
        {"\t\r\n", ""},
        {"<b>x</b>", "<b>x</b>"},  // escaped where shown, sent as typed
        {"abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnop"},
        {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
         "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9",
         "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
         "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"},  // 17 two-byte letters: 16 whole ones kept
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.typed);
        EXPECT_EQ(MobileSearchUserView::CleanSearchText(row.typed), row.cleaned);
    }
}

TEST(SearchUserCardRules, EachOfTheEightRowsShowsItsButtonsChatAndMessage) {
    using namespace card;
    // item is the relation as the server holds it, and without one there is no entry.
    // ownBlockListed tells apart two rows that have the same item, a block by the other user: with
    // the flag the card offers to unblock, without it to block. buttons is a set of bits compared
    // as a whole, so a button too many fails as well as one missing.
    struct Row {
        const char* name;
        std::optional<protocol::FriendItem> item;
        bool self;
        bool ownBlockListed;
        unsigned buttons;
        bool chat;
        const char* message;
    };
    const Row rows[] = {
        {"own card", std::nullopt, true, false, kProfile, false, ""},
        {"no entry", std::nullopt, false, false, kRequest | kBlock, false,
         "Please add friend to private chat!"},
        {"blocked by me", friendItem("1", Status::BLOCKED, "me", "o"), false, false, kUnBlock,
         false, "You Blocked User name-o."},
        {"blocked both ways", friendItem("1", Status::BLOCKED, "o", "me"), false, true, kUnBlock,
         false, "You Blocked User name-o"},
        {"blocked by the other", friendItem("1", Status::BLOCKED, "o", "me"), false, false, kBlock,
         false, "You have been blocked by name-o"},
        {"request sent", friendItem("1", Status::PENDING, "me", "o"), false, false,
         kCancel | kBlock, false, "Pending for Friendship."},
        {"request received", friendItem("1", Status::PENDING, "o", "me"), false, false,
         kAccept | kDeny | kBlock, false, "name-o is requesting to be Friend."},
        {"friends", friendItem("1", Status::ACCEPTED, "o", "me"), false, false, kUnFriend | kBlock,
         true, "Say hi to name-o."},
        {"denied", friendItem("1", Status::DENIED, "me", "o"), false, false, kUnFriend | kBlock,
         true, "Say hi to name-o."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::optional<common::FriendItemSuper> entry;
        // The entry is built in place with "me" as the own key, which makes "o" the other user.
        // The rule takes a pointer, where null means that no relation exists.
        if (row.item) {
            entry.emplace("me", *row.item, false);
        }
        const auto r = SearchRelationOf(entry ? &*entry : nullptr, row.self, row.ownBlockListed);
        EXPECT_EQ(r.buttons, row.buttons);
        EXPECT_EQ(r.chat, row.chat);
        EXPECT_EQ(r.message, row.message);
    }
}

TEST(SearchUserList, TheTipFollowsTheStatusAndThePaging) {
    const auto paging = [](int current, int total) {
        protocol::PagingItem p;
        p.current_page = current;
        p.total_pages = total;
        return p;
    };
    // Waiting comes before paging: on page 1 of 3 the row still says "Loading ..." while a request
    // runs. With nothing running, more is offered when the current page is below the total, so 3
    // of 3 and 5 of 3 end the list. A negative number ends it too, even -2 of 3, although -2 is
    // less than 3.
    const struct {
        L::LoadingTipStatus status;
        protocol::PagingItem paging;
        bool arrow;
        bool waiting;
        const char* text;
    } rows[] = {
        {L::LoadingTipStatus::WaitLoad, paging(1, 3), false, true, "Loading ..."},
        {L::LoadingTipStatus::None, paging(1, 3), true, false, "Load More"},
        {L::LoadingTipStatus::None, paging(3, 3), false, false, "No more Results"},
        {L::LoadingTipStatus::None, paging(5, 3), false, false, "No more Results"},
        {L::LoadingTipStatus::None, paging(-2, 3), false, false, "No more Results"},
        {L::LoadingTipStatus::None, paging(1, -1), false, false, "No more Results"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        const auto tip = L::TipOf(row.status, row.paging);
        ASSERT_TRUE(tip.has_value());
        EXPECT_EQ(tip->arrow, row.arrow);
        EXPECT_EQ(tip->waiting, row.waiting);
        EXPECT_EQ(tip->text, row.text);
    }
    // The Loaded status has no tip of its own even when pages remain, so callers must be ready for
    // an empty result.
    EXPECT_FALSE(L::TipOf(L::LoadingTipStatus::Loaded, paging(1, 3)).has_value());
}

// The window with the search box, "SearchUserDetailPrefab" in the right
// panel, and the local answers of 46 given by the test.
struct Search : Chat {
    Search() {
        auto views = get<common::IViewModel>(*view);
        // The active variant is copied, so the push_back below does not change the one already
        // registered. The copy gets an id of its own and has to be made active before a search, or
        // the results screen would have no description.
        auto variant = std::make_shared<protocol::ViewItem>(*views->ActiveViewItem());
        variant->Id = std::string("search");
        variant->Name = std::string("search");
        auto results = packed("SearchUserDetailPrefab");
        // Places the results inside the window's right panel, where the friend's card and the chat
        // are shown too.
        results.ParentLayerName = std::string("RightPanel");
        variant->Prefabs->push_back(results);
        views->ADD(variant);
        views->SetActiveViewItem("search");
    }
    // The list's other user of that key, whatever the entry's state.
    protocol::UserItem other(const std::string& key) {
        // A key that is not in the list gives a user without key, which the card would show as a
        // user it cannot act on.
        for (const auto& e : list()->Friends()) {
            if (e->OtherUserKey() == key) {
                return e->OtherUserItem().value_or(protocol::UserItem{});
            }
        }
        return {};
    }
    MobileSearchUserView* box() {
        // Like results() and card(), this looks the view up at each call and gives null while its
        // screen is not up.
        return part<MobileSearchUserView>("FriendPrefab", "Panel/Header/SearchUserPlace");
    }
    MobileSearchUserListView* results() {
        return part<MobileSearchUserListView>("SearchUserDetailPrefab", "Results");
    }
    MobileSearchUserDetailView* card() {
        return part<MobileSearchUserDetailView>("SearchUserDetailPrefab", "Card");
    }
    void type(const std::string& text) {
        // The text is set and the click handler called directly, then three frames run for the
        // results screen to be made. Nothing is sent when the box turns the text down, so callers
        // compare the number of requests.
        box()->SearchField.get()->setText(text);
        box()->OnSearchClick();
        s.frame(3);
    }
    std::optional<protocol::SearchItem> sent() {
        // Reads the latest request 46, which may be from an earlier search if the last click sent
        // nothing. Check the count along with it. Empty when nothing was sent or the request has
        // no text under key 35.
        const auto* last = server->last(46);
        const auto text = last != nullptr ? last->text(35) : std::nullopt;
        return text ? json::decode<protocol::SearchItem>(*text) : std::nullopt;
    }
    // The server's page: users u<from>..u<to-1>, paging current of total.
    void answer(int from, int to, int current, int total) {
        protocol::SearchItem item;
        item.SearchText = std::string("pla");
        item.SearchResult = std::vector<protocol::UserItem>{};
        // A page with users begins with one that has no key. If the model kept it, the first
        // selection and the counts in the paging test would be wrong. With from equal to to, the
        // page is truly empty.
        if (to > from) {
            protocol::UserItem keyless;
            keyless.UserName = std::string("nobody");
            item.SearchResult->push_back(keyless);
        }
        for (int i = from; i < to; ++i) {
            item.SearchResult->push_back(user("u" + std::to_string(i), "U" + std::to_string(i)));
        }
        protocol::PagingItem p;
        p.current_page = current;
        p.total_pages = total;
        item.PagingItem = p;
        d().dispatch(46, reply(46, {{35, Value(jsonOf(item))}, {42, Value("FriendModule")}}));
        s.frame(3);
    }
    void refuse() {
        // Return code 1 with a message and no result under key 35, which is how the server turns a
        // request down.
        d().dispatch(46, reply(46, {{42, Value("FriendModule")}}, 1, "Try later."));
        s.frame(3);
    }
    LoadMoreView* loadMore() {
        // The paging row is the last item of the list. The list gives null for an item that is not
        // on screen, so call scrollDown() first when the list is longer than the view.
        auto* list = results()->mLoopListView.get();
        auto* row = list->shownByIndex(list->itemCount() - 1);
        return row != nullptr ? row->getComponent<LoadMoreView>() : nullptr;
    }
    void scrollDown() {
        results()->mLoopListView.get()->scrollToEnd();
        s.frame(2);
    }
};

TEST(UserSearch, TheBoxSendsTheCleanedTextOnceAndNeverTooShort) {
    Search t;
    ASSERT_NE(t.box(), nullptr);
    // Must outlive the rows, since one of them keeps a pointer to its characters.
    const std::string pasted(500, 'q');
    // The rows share one window and their order counts: "pla " is not sent because the row before
    // it has just sent "pla". The minimum is checked on the cleaned text, so " p\nl " is refused:
    // it has five characters as typed but two once cleaned.
    const struct {
        const char* typed;
        std::optional<std::string> sent;  // none: nothing sent
        const char* message;
    } rows[] = {
        {"pl", std::nullopt, "quick_message=At least 3 Character."},
        {"   ", std::nullopt, "quick_message=At least 3 Character."},
        {" p\nl ", std::nullopt, "quick_message=At least 3 Character."},
        {"  pla\n", "pla", nullptr},
        {"pla ", std::nullopt, nullptr},  // the same cleaned text twice in a row
        {"...", "...", nullptr},          // online users
        {pasted.c_str(), std::string(16, 'q'), nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.typed);
        // The count is taken anew for each row, so the check is about this row's click and not
        // about the requests before it.
        const int before = t.server->count(46);
        t.events.clear();
        t.type(row.typed);
        EXPECT_EQ(t.server->count(46), before + (row.sent ? 1 : 0));
        if (row.sent) {
            const auto item = t.sent();
            ASSERT_TRUE(item.has_value());
            EXPECT_EQ(item->SearchText, *row.sent);
            // A fresh search asks for page 0 with 50 users a page, while the paging row goes on
            // from the page number in the server's answer.
            EXPECT_EQ(item->Page, 0);
            EXPECT_EQ(item->Limit, 50);
            EXPECT_EQ(t.count("prefab_add=SearchUserDetailPrefab"), 1);
        }
        if (row.message != nullptr) {
            EXPECT_EQ(t.count(row.message), 1);
        }
        t.answer(0, 2, 1, 1);  // the machine back in ready
    }
    // Leaving search mode forgets the text: the same search goes out again.
    t.box()->ClearButton.get()->onClick();
    t.s.frame(2);
    const int before = t.server->count(46);
    t.type("...");
    EXPECT_EQ(t.server->count(46), before + 1);
}

TEST(UserSearch, PagesAppendTheLoadMoreRowRecoversAndANewSearchReplaces) {
    Search t;
    t.type("pla");
    // The cover lies over the box while a search is under way and goes with its answer.
    EXPECT_TRUE(t.box()->Cover.get()->activeSelf());
    t.answer(0, 50, 1, 3);
    EXPECT_FALSE(t.box()->Cover.get()->activeSelf());
    auto* list = t.results();
    ASSERT_NE(list, nullptr);
    // The first user that has a key is selected without a click, and the card is filled from it.
    EXPECT_EQ(list->selectedKey, "u0");
    EXPECT_EQ(t.card()->TxtName.get()->text(), "U0");
    t.scrollDown();
    ASSERT_NE(t.loadMore(), nullptr);
    EXPECT_EQ(t.loadMore()->mText.get()->text(), "Load More");

    // A click asks for page 2; further clicks wait for it.
    t.loadMore()->mRootButton.get()->onClick();
    t.loadMore()->mRootButton.get()->onClick();
    // Two requests in all: the search and one page. The second click found the row in its waiting
    // status and sent nothing. The page asked for is the answered page 1 plus one.
    EXPECT_EQ(t.server->count(46), 2);
    EXPECT_EQ(t.sent()->Page, 2);
    EXPECT_EQ(t.loadMore()->mText.get()->text(), "Loading ...");

    // Refused: the row is free again and the next click asks again.
    t.refuse();
    EXPECT_EQ(list->mLoadingTipStatus, L::LoadingTipStatus::None);
    EXPECT_EQ(t.loadMore()->mText.get()->text(), "Load More");
    t.loadMore()->mRootButton.get()->onClick();
    EXPECT_EQ(t.server->count(46), 3);

    // An empty page frees it too.
    t.answer(0, 0, 2, 3);
    EXPECT_EQ(list->mLoadingTipStatus, L::LoadingTipStatus::None);

    // Page 2 appends (a repeated user once, a user without key never), page 3 ends the list.
    t.loadMore()->mRootButton.get()->onClick();
    t.answer(49, 100, 2, 3);
    // The page brings u49 to u99. u49 is already there and the user without key is left out, so 50
    // known users and 50 new ones make 100. The selection stays on u0, as appending must not move
    // the card to another user.
    EXPECT_EQ(t.model<ISearchUserModel>()->Users().size(), 100U);
    EXPECT_EQ(list->selectedKey, "u0");
    t.scrollDown();
    t.loadMore()->mRootButton.get()->onClick();
    EXPECT_EQ(t.sent()->Page, 3);
    t.answer(100, 103, 3, 3);
    t.scrollDown();
    EXPECT_EQ(t.loadMore()->mText.get()->text(), "No more Results");
    // With page 3 of 3 loaded the row is still shown and can be clicked, so the click itself has
    // to see that there is nothing more to ask for.
    const int asked = t.server->count(46);
    t.loadMore()->mRootButton.get()->onClick();
    EXPECT_EQ(t.server->count(46), asked);

    // A new search's first page replaces the list.
    t.type("plb");
    t.answer(200, 202, 1, 1);
    // The 103 users of the earlier search are gone and the selection moves to the first new one,
    // where an appended page left it alone.
    EXPECT_EQ(t.model<ISearchUserModel>()->Users().size(), 2U);
    EXPECT_EQ(list->selectedKey, "u200");
}

TEST(UserSearch, TheCardShowsTheRelationOwnCardRoomAndActsOncePerClick) {
    Search t;
    // These events are not among those the fixture listens to, and without this the checks for 0
    // below would pass whatever was sent.
    for (const char* name : {"BANK_GIVE", "kick_user", "show_user_info", "SHOW_GIFT_SHOP"}) {
        t.listen(name);
    }
    t.type("pla");
    t.answer(0, 1, 1, 1);
    auto* v = t.card();
    ASSERT_NE(v, nullptr);
    // Puts any user on the card through the event, without going through a search result, so
    // relations and rooms can be tried one after another on the same view.
    const auto show = [&](const protocol::UserItem& u) {
        t.d().dispatch(FriendViewEvent::Friend_User_Info, u);
        t.s.frame(1);
    };
    const auto on = [](const engine::Ref<ui::Button>& b) {
        return b.get()->gameObject().activeSelf();
    };

    // Own card: only the profile button, no give, no room.
    auto me = user("me", "Me");
    me.GameUserItem = protocol::GameUserItem{};
    // The room in the list has no data, so the card must say "None" even though the list is not
    // empty.
    me.GameUserItem->Rooms = std::vector<protocol::RoomItem>{protocol::RoomItem{}};
    show(me);
    EXPECT_TRUE(on(v->BtnMyProfile));
    for (const auto* b : {&v->BtnFriendRequest, &v->BtnBlock, &v->BtnAccept, &v->BtnUnFriend}) {
        EXPECT_FALSE(on(*b));
    }
    EXPECT_FALSE(v->BtnGive.get()->interactable());
    EXPECT_EQ(v->TxtWhere.get()->text(), "None");
    EXPECT_EQ(v->TxtDetailMsg.get()->text(), "");
    t.events.clear();
    // The handlers are called although the give button is disabled and the request button hidden.
    // The card must hold back by its own rules and not rely on the button's look.
    v->BtnGive.get()->onClick();
    v->BtnGift.get()->onClick();
    v->BtnFriendRequest.get()->onClick();
    EXPECT_EQ(t.count("BANK_GIVE") + t.count("SHOW_GIFT_SHOP"), 0);
    EXPECT_EQ(t.server->count(56), 0);

    // A user without key: shown, but the key actions do nothing.
    protocol::UserItem nameless;
    nameless.UserName = std::string("Nameless");
    show(nameless);
    EXPECT_EQ(v->TxtName.get()->text(), "Nameless");
    v->BtnGive.get()->onClick();
    v->BtnGift.get()->onClick();
    v->BtnBlock.get()->onClick();
    v->BtnFriendRequest.get()->onClick();
    EXPECT_EQ(t.count("BANK_GIVE") + t.count("SHOW_GIFT_SHOP"), 0);
    // Blocking would go through a confirmation screen, so that screen must not open for a user who
    // has no key to block.
    EXPECT_EQ(t.count("prefab_add=FriendConfirmPrefab"), 0);
    EXPECT_EQ(t.server->count(56), 0);

    // A logged-out stranger with a room: shown here; one give after refreshes.
    auto away = user("z", "<b>Zoe</b>");
    away.isLogin = false;
    protocol::RoomItem room;
    room.RoomID = std::string("dice-9");
    room.Name = std::string("Nine");
    room.RoomType = 4;
    away.GameUserItem = protocol::GameUserItem{};
    away.GameUserItem->Rooms = std::vector<protocol::RoomItem>{room};
    // Showing the same user three times must not attach the buttons' handlers three times: the one
    // click below has to give one "BANK_GIVE", not three.
    for (int i = 0; i < 3; ++i) {
        show(away);
    }
    // Names come from other players and the text field reads markup, so the tags are escaped where
    // the name is shown.
    EXPECT_EQ(v->TxtName.get()->text(), "&lt;b&gt;Zoe&lt;/b&gt;");
    EXPECT_EQ(v->TxtWhere.get()->text(), "Nine");
    EXPECT_TRUE(v->BtnWhere.get()->interactable());
    EXPECT_TRUE(on(v->BtnFriendRequest));
    EXPECT_FALSE(on(v->BtnKickUser));
    t.events.clear();
    v->BtnGive.get()->onClick();
    EXPECT_EQ(t.count("BANK_GIVE"), 1);

    // A list update for another user leaves the card; one for the shown key refreshes it.
    t.d().dispatch(FriendListModel::UPDATE_KEY, std::string("other"));
    EXPECT_EQ(v->TxtName.get()->text(), "&lt;b&gt;Zoe&lt;/b&gt;");

    // Cancel on a sent request keeps the card; deny on a received one ends search mode.
    show(t.other("c"));
    EXPECT_EQ(v->TxtDetailMsg.get()->text(), "Pending for Friendship.");
    t.events.clear();
    v->BtnCancel.get()->onClick();
    EXPECT_EQ(t.count("exit_search_mode"), 0);
    EXPECT_NE(t.shown("SearchUserDetailPrefab"), nullptr);
    // Cancelling a sent request uses the same request, 61, as ending a friendship.
    EXPECT_EQ(t.server->count(61), 1);
    // Refused: the machine is back in ready.
    t.d().dispatch(61, reply(61, {{42, Value("FriendModule")}}, 1, "No."));
    t.s.frame(2);
    show(t.other("b"));
    EXPECT_TRUE(on(v->BtnAccept));
    // Taken before the click so that the check counts this deny alone.
    const int denies = t.server->count(57);
    v->BtnDeny.get()->onClick();
    EXPECT_EQ(t.count("exit_search_mode"), 1);
    EXPECT_EQ(t.server->count(57), denies + 1);
}

TEST(UserSearch, AnAdministratorSeesTheKicksOnEveryCard) {
    Search t;
    t.listen("kick_user");
    // The role is set before the search, so the card already meets an administrator when it is
    // first shown.
    t.mainUser->UserItem(std::make_shared<protocol::UserItem>(user("me", "Me", "admin")));
    t.type("pla");
    t.answer(0, 1, 1, 1);
    auto* v = t.card();
    ASSERT_NE(v, nullptr);
    // The user shown is an operator, to check that the kick buttons appear for staff as well as
    // for plain players.
    t.d().dispatch(FriendViewEvent::Friend_User_Info, user("op", "Op", "operator"));
    t.s.frame(1);
    EXPECT_TRUE(v->BtnKickUser.get()->gameObject().activeSelf());
    t.events.clear();
    // The button for kicking by address sends the same event name as kicking the user.
    v->BtnKickIP.get()->onClick();
    EXPECT_EQ(t.count("kick_user"), 1);
}

}  // namespace
}  // namespace quorva::social::testing
