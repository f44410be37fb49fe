/*
 * Runs the room's user list, user card, list-and-chat panel and seats inside a test room, and
 * checks the keyboard ratio and Tab focus on their own. The room tests follow one path: users go
 * into the room's models, a prefab is opened by name, a button is pressed or an event dispatched,
 * and a frame is run where the result needs one. They then read the widgets, the recorded events
 * or the messages held by the test server. Order matters, because a card opened without a current
 * user closes itself and a listener added late misses what came before it.
 */
#include <gtest/gtest.h>

#include "common/crosscontext/ProfileEvents.h"
#include "common/room_views/users/KeyboardHeightBridge.h"
#include "common/room_views/users/MobileRoomUserListMediator.h"
#include "common/room_views/users/RoomUserInfoView.h"
#include "common/room_views/users/RoomUserListAndChatView.h"
#include "common/room_views/users/SelectTab.h"
#include "common/room_views/users/StandInSeatsMediator.h"
#include "common/room_views/users/UserListItemVO.h"
#include "platform/ui/InputField.h"
#include "tests/common/room_views/users/RoomUsersScene.h"
#include "tests/platform/ui/UiScene.h"

namespace quorva::common::testing {
namespace {

// A user without a name becomes an empty string instead of being skipped, so positions in the
// result still match those in the input.
std::vector<std::string> names(const std::vector<protocol::UserItem>& users) {
    std::vector<std::string> out;
    for (const auto& u : users) {
        out.push_back(u.UserName.value_or(""));
    }
    return out;
}

// Reads the list as it is displayed, through the loop list's visible rows. Rows are addressed by
// shown position, not by user, and a row object may later display somebody else, so a kept
// reference follows the object and not the person.
struct ListRoom : UsersRoom {
    MobileRoomUserListView& list() { return viewOf<MobileRoomUserListView>("UserListPrefab"); }
    // The position must be below shownCount(), since the result of shownAt() is dereferenced
    // without a check.
    UserListItemVO& row(int position) {
        return *list()
                    .mLoopListView.get()
                    ->shownAt(position)
                    ->gameObject()
                    .getComponent<UserListItemVO>();
    }
    // Takes the names from the row widgets, so a model that is right but not yet drawn would still
    // fail the comparison.
    std::vector<std::string> shownNames() {
        std::vector<std::string> out;
        auto* rows = list().mLoopListView.get();
        for (int i = 0; i < rows->shownCount(); ++i) {
            out.push_back(row(i).UserName.get()->text());
        }
        return out;
    }
};

TEST(RoomUserList, SortsByRaisedHandKeepingTheJoiningOrderAndFollowsTheRoom) {
    // Higher values come first and equal ones keep their input order: 0, 2, 0, 1 gives B (2), D
    // (1), then A before C, both 0.
    EXPECT_EQ(names(MobileRoomUserListMediator::Sorted({raised("a", "A", 0), raised("b", "B", 2),
                                                        raised("c", "C", 0), raised("d", "D", 1)})),
              (std::vector<std::string>{"B", "D", "A", "C"}));

    ListRoom t;
    // The list is opened while the room is empty, so the rows checked below can come only from
    // changes it hears about afterwards.
    t.open("UserListPrefab");
    EXPECT_EQ(t.list().TxtTittle.get()->text(), " 0");
    EXPECT_EQ(t.list().mLoopListView.get()->shownCount(), 0);

    auto users = t.users();
    users->Users({raised("me", "Me", 0), raised("b", "B", 2), raised("c", "C", 0)});
    users->ADD(raised("d", "D", 1));
    t.t.s.frame();
    EXPECT_EQ(t.list().TxtTittle.get()->text(), " 4");
    // The values are Me 0, B 2, C 0 and D 1. D joined last but moves ahead of the two zeros, while
    // Me stays before C.
    EXPECT_EQ(t.shownNames(), (std::vector<std::string>{"B", "D", "Me", "C"}));
    // C goes from 0 to 5 and B leaves, which makes the order C (5), D (1), Me (0). An update
    // therefore has to sort again, not just redraw the row in place.
    users->UPDATE_USER(raised("c", "C", 5));
    users->REMOVE(raised("b", "B", 2));
    t.t.s.frame();
    EXPECT_EQ(t.list().TxtTittle.get()->text(), " 3");
    EXPECT_EQ(t.shownNames(), (std::vector<std::string>{"C", "D", "Me"}));
}

TEST(RoomUserList, RowsShowTheMarksTheStatusCutAndOnlyTheirOwnUsersRecords) {
    ListRoom t;
    auto male = raised("m", "<b>Max</b>", 1, true);
    // Twenty characters, of which the row shows the first twelve followed by three dots.
    male.UserMessage = "abcdefghijklmnopqrst";
    male.GenderTypeItem = protocol::GenderTypeItem{std::string("male"), {}};
    male.BankItem = protocol::BankItem{};
    male.BankItem->Achievement = protocol::AchievementItem{};
    male.BankItem->Achievement->Url = std::string("/gold.png");
    male.PlayGiftItem = protocol::PlayGiftItem{};
    // Here the users are present before the list opens, so it must fill itself from the model. Max
    // and Hand tie at 1 and keep this order, and the largest 32-bit value and a negative one must
    // sort to the two ends.
    t.users()->Users({male, raised("h", "Hand", 1), raised("n", "None", 0, true),
                      raised("x", "Below", -4), raised("y", "Huge", 2147483647)});
    t.open("UserListPrefab");
    struct Expect {
        std::string name;
        bool hand;
        bool mc;
    };
    // The hand needs a value above zero and no flag in the last argument of raised(). Max has 1
    // and the flag, so he gets the other mark alone; None has the flag but 0 and gets neither, as
    // does Below with -4. The name's angle brackets come out escaped, so they show as text and not
    // as formatting.
    const Expect rows[] = {{"Huge", true, false},
                           {"&lt;b&gt;Max&lt;/b&gt;", false, true},
                           {"Hand", true, false},
                           {"None", false, false},
                           {"Below", false, false}};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(rows[i].name);
        auto& r = t.row(i);
        EXPECT_EQ(r.UserName.get()->text(), rows[i].name);
        EXPECT_EQ(r.IconHand.get()->activeSelf(), rows[i].hand);
        EXPECT_EQ(r.IconMc.get()->activeSelf(), rows[i].mc);
    }
    // This reference is kept past the update below, where it is used to look at the same row
    // object with another user in it.
    auto& max = t.row(1);
    EXPECT_EQ(max.UserDesc.get()->gameObject().getComponent<ui::Text>()->text(), "abcdefghijkl...");
    EXPECT_TRUE(max.ObjGiftHolder.get()->activeSelf());
    EXPECT_TRUE(max.AchievementBank.get()->gameObject().activeSelf());
    EXPECT_EQ(max.GenderBorder.get()->BorderImage.get()->sprite(),
              max.GenderBorder.get()->BorderMale);

    // Max's row object shows another user now: none of Max's records stay.
    t.users()->REMOVE(raised("y", "Huge", 0));
    // The order becomes Hand (1), None (0), Below (-4), Max (-10), so Max drops from the second
    // position to the last and his old row object is filled again.
    t.users()->UPDATE_USER(raised("m", "Max", -10));
    t.t.s.frame();
    auto& reused = max;
    // A hidden row would prove nothing about reuse, so the object must be on screen before its
    // marks are read.
    ASSERT_TRUE(reused.gameObject().activeInHierarchy());
    EXPECT_NE(reused.UserName.get()->text(), "Max");
    EXPECT_FALSE(reused.ObjGiftHolder.get()->activeSelf());
    EXPECT_FALSE(reused.AchievementBank.get()->gameObject().activeSelf());
    // The remaining users were given no gender in this test, and the border must fall back to this
    // sprite instead of keeping Max's male one.
    EXPECT_EQ(reused.GenderBorder.get()->BorderImage.get()->sprite(),
              reused.GenderBorder.get()->BorderGay);
}

TEST(RoomUserList, ARowPressAsksForTheOwnProfileOrTheOtherUsersByKey) {
    ListRoom t;
    t.users()->Users({raised("other", "Other", 1), raised("me", "Me", 0)});
    t.open("UserListPrefab");
    // Recording starts before the presses, and the returned reference keeps filling as events
    // arrive. An entry reads as context, event name and, where there is a payload, an equals sign
    // and its text.
    auto& heard = t.record({"show_user_info"});
    // Other has the raised value 1 and so is row 0, while the player is row 1. A press on Other
    // sends that user's key; a press on the own row sends the same event with no key at all.
    t.row(0).mButton.get()->onClick();
    t.row(1).mButton.get()->onClick();
    EXPECT_EQ(heard, (std::vector<std::string>{"R1:show_user_info=other", "R1:show_user_info"}));
    EXPECT_EQ(t.sounds->played, (std::vector<std::string>{"click", "click"}));
}

// The card as each viewer sees each user: kick buttons and what they send.
TEST(RoomUserCard, KickButtonsFollowTheViewersAndTheShownUsersRoles) {
    // With no slugs the Roles field stays unset instead of becoming an empty list, so the plain
    // user rows cover a record without roles.
    auto withRoles = [](std::string key, std::vector<std::string> slugs) {
        auto u = user(std::move(key), "U");
        if (!slugs.empty()) {
            u.Roles = std::vector<protocol::RoleItem>{};
            for (auto& s : slugs) {
                protocol::RoleItem r;
                r.slug = s;
                u.Roles->push_back(r);
            }
        }
        return u;
    };
    using R = std::vector<std::string>;
    const std::pair<R, const char*> viewers[] = {
        {{}, "user"}, {{"operator"}, "ops"}, {{"admin"}, "amin"}, {{"operator", "admin"}, "both"}};
    // In the table below the row is the viewer and the column the shown user. An operator may kick
    // only somebody without a role, an admin may kick everyone listed, other admins included, and
    // holding both roles counts as admin.
    const std::pair<R, const char*> shown[] = {
        {{}, "user"}, {{"operator"}, "ops"}, {{"admin"}, "amin"}};
    // viewer x shown -> kick buttons shown
    const bool kicks[4][3] = {
        {false, false, false}, {true, false, false}, {true, true, true}, {true, true, true}};
    for (int v = 0; v < 4; ++v) {
        for (int s = 0; s < 3; ++s) {
            SCOPED_TRACE(std::string(viewers[v].second) + " sees " + shown[s].second);
            UsersRoom t;
            t.t.mainUser->UserItem(
                std::make_shared<protocol::UserItem>(withRoles("me", viewers[v].first)));
            // Must come before the card is opened, as the card reads its user from here and closes
            // when there is none.
            Rooms::get<ICurrentRoomUserInfo>(t.view())->CurrentUserItem(
                withRoles("u9", shown[s].first));
            t.open("RoomUserInfoPrefab");
            auto& card = t.viewOf<RoomUserInfoView>("RoomUserInfoPrefab");
            EXPECT_EQ(card.BtnKickUser.get()->gameObject().activeSelf(), kicks[v][s]);
            EXPECT_EQ(card.BtnKickIP.get()->gameObject().activeSelf(), kicks[v][s]);
            EXPECT_EQ(card.BtnGive.get()->gameObject().activeSelf(), true);
            // Both buttons are pressed even where they are hidden, and in those cases no message
            // 65 may reach the server.
            card.BtnKickUser.get()->onClick();
            card.BtnKickIP.get()->onClick();
            t.t.s.frame();
            ASSERT_EQ(t.t.server->count(65), kicks[v][s] ? 2 : 0);
            if (kicks[v][s]) {
                std::vector<protocol::KickTypeCode> types;
                for (const auto& sent : t.t.server->sent) {
                    if (sent.code == 65) {
                        // The kick travels as JSON text under key 35. The assert comes before the
                        // dereference because decoding may give no value.
                        auto kick = json::decode<protocol::KickItem>(sent.text(35).value_or(""));
                        ASSERT_TRUE(kick);
                        EXPECT_EQ(kick->UserKey, "u9");
                        types.push_back(kick->KickType);
                    }
                }
                // The kinds are compared in the order sent, so each button must send its own: the
                // first press kicks by name, the second by address.
                EXPECT_EQ(types,
                          (std::vector<protocol::KickTypeCode>{protocol::KickTypeCode::Username,
                                                               protocol::KickTypeCode::Ipaddress}));
                EXPECT_NE(t.screen("RoomUserInfoPrefab"), nullptr)
                    << "kicking leaves the card open";
            }
        }
    }
}

// Adds a log of the card's outgoing events to the room. All names share one list, which lets a
// test check the order between different events, while payloads of the two known record types are
// copied aside.
struct CardRoom : UsersRoom {
    std::vector<std::string> events;
    std::optional<GiftUserItem> gift;
    std::vector<protocol::UserItem> forwarded;

    CardRoom() {
        for (const char* name : {"giftpanelopen", "giftpanelclose", "FORWARD_FRIEND_INFO",
                                 "BANK_GIVE", "SHOW_GIFT_SHOP", "prefab_remove"}) {
            // The listener captures this, so the object must stay where it is while the room
            // lives. The name is captured as a pointer to a string literal, which outlasts the
            // loop.
            dispatcher().addListener(name, [this, name](const ioc::Event& e) {
                std::string entry = name;
                // A text payload is added after a space, giving entries such as "prefab_remove
                // RoomUserInfoPrefab".
                if (auto text = e.text()) {
                    entry += " " + std::string(*text);
                }
                // The payload's type decides what is stored, not the event's name, so BANK_GIVE
                // and FORWARD_FRIEND_INFO both land in this list.
                if (const auto* u = e.dataAs<protocol::UserItem>()) {
                    forwarded.push_back(*u);
                }
                if (const auto* g = e.dataAs<GiftUserItem>()) {
                    gift = *g;
                }
                events.push_back(entry);
            });
        }
    }
    // The room ends while the notes above are alive.
    ~CardRoom() {
        // C++ destroys this struct's members before its base class. Left to the base, the room's
        // closing events would reach listeners that write into vectors already gone.
        dispatcher().dispatch(QRContextEvent::DESTROY);
        t.s.frame();
    }
    RoomUserInfoView& card() { return viewOf<RoomUserInfoView>("RoomUserInfoPrefab"); }
    std::shared_ptr<ICurrentRoomUserInfo> current() {
        return Rooms::get<ICurrentRoomUserInfo>(view());
    }
    // The user is stored first, because opening the card with no current user makes it close
    // again.
    void show(const protocol::UserItem& u) {
        current()->CurrentUserItem(u);
        open("RoomUserInfoPrefab");
    }
};

// A user with the card's optional parts filled in. The status has twenty characters, the length
// that a list row cuts, and the achievement address is the word "null" as text, not a missing
// value.
protocol::UserItem shownUser() {
    auto u = user("u9", "Nine");
    u.UserMessage = "a status of twenty!!";
    u.isLogin = true;
    u.AvatarItem = protocol::AvatarItem{std::string("http://pics/9.png"), {}};
    u.GenderTypeItem = protocol::GenderTypeItem{std::string("female"), {}};
    u.BankItem = protocol::BankItem{};
    u.BankItem->Achievement = protocol::AchievementItem{};
    u.BankItem->Achievement->Url = std::string("null");
    return u;
}

TEST(RoomUserCard, ButtonsTurnIntoTheOtherModulesRequests) {
    {
        CardRoom t;
        t.show(shownUser());
        // The card shows the full status where a list row would shorten it.
        EXPECT_EQ(t.card().TxtDesc.get()->text(), "a status of twenty!!");
        EXPECT_FALSE(t.card().BankObj.get()->activeSelf())
            << "an achievement \"null\" shows no badge";
        EXPECT_FALSE(t.card().CoverObj.get()->activeSelf());
        // This button makes the click sound and nothing else that is recorded: no entry of its own
        // appears in the event list checked below.
        t.card().BtnWhere.get()->onClick();
        EXPECT_EQ(t.sounds->played, std::vector<std::string>{"click"});
        t.card().BtnGift.get()->onClick();
        t.t.s.frame();
        ASSERT_TRUE(t.gift);
        // The gift shop receives a record built from the user. Its avatar field holds the
        // picture's address and its gender field the plain word from the nested item.
        EXPECT_EQ(t.gift->UserKey, "u9");
        EXPECT_EQ(t.gift->AvatarKey, "http://pics/9.png");
        EXPECT_EQ(t.gift->GenderKey, "female");
        EXPECT_TRUE(t.gift->isLogin);
        EXPECT_TRUE(t.gift->isSameRoom);
        // The first entry comes from opening the card, the rest from the gift button. The shop is
        // asked for before the card goes, and removal of the list panel is requested although this
        // test never opened it.
        EXPECT_EQ(t.events,
                  (std::vector<std::string>{
                      "giftpanelopen", "SHOW_GIFT_SHOP", "prefab_remove RoomUserInfoPrefab",
                      "prefab_remove UserListAndChatPrefab", "giftpanelclose"}));
        EXPECT_EQ(t.screen("RoomUserInfoPrefab"), nullptr);
        EXPECT_TRUE(t.current()->CurrentUserItem()) << "the gift keeps the room user";
    }
    // The member pointer names the button to press, so one loop can drive them all. A null event
    // means that the button only closes the card, and clears tells whether the room's current user
    // is dropped along with it.
    struct Row {
        const char* button;
        engine::Ref<ui::Button> RoomUserInfoView::*member;
        const char* event;
        bool clears;
    };
    const Row rows[] = {{"friend", &RoomUserInfoView::BtnFriendDetail, "FORWARD_FRIEND_INFO", true},
                        {"block", &RoomUserInfoView::BtnBlock, "FORWARD_FRIEND_INFO", true},
                        {"chat", &RoomUserInfoView::BtnChat, "FORWARD_FRIEND_INFO", true},
                        {"give", &RoomUserInfoView::BtnGive, "BANK_GIVE", false},
                        {"close", &RoomUserInfoView::BtnClose, nullptr, true},
                        {"background", &RoomUserInfoView::BtnBG, nullptr, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.button);
        // A fresh room for each button, since each press closes the card and would leave the next
        // one nothing to press.
        CardRoom t;
        t.show(shownUser());
        (t.card().*row.member).get()->onClick();
        t.t.s.frame();
        // A button's own event comes before the card is removed, and the gift panel closes last.
        // "friend" thus gives four entries and "close" three.
        std::vector<std::string> expected{"giftpanelopen"};
        if (row.event != nullptr) {
            expected.push_back(row.event);
        }
        expected.push_back("prefab_remove RoomUserInfoPrefab");
        expected.push_back("giftpanelclose");
        EXPECT_EQ(t.events, expected);
        if (row.event != nullptr) {
            // Checked with an assert because the next line indexes the list.
            ASSERT_EQ(t.forwarded.size(), 1U);
            EXPECT_EQ(t.forwarded[0].UserKey, "u9");
        }
        EXPECT_EQ(t.current()->CurrentUserItem().has_value(), !row.clears);
    }
}

TEST(RoomUserCard, FollowsItsUserOnlyAndClosesWithoutOne) {
    CardRoom t;
    t.show(shownUser());
    auto other = user("u2", "Two");
    // An update for u2 reaches the open card too, which must compare keys and leave u9 in place.
    t.dispatcher().dispatch(RoomUserListModel::ROOM_USER_UPDATE, other);
    EXPECT_EQ(t.current()->CurrentUserItem()->UserKey, "u9");
    // Dispatching by the bare key gets past the typed event, so a payload of the wrong type
    // arrives. The card has to ignore it and still take the valid update that follows.
    t.dispatcher().dispatch(RoomUserListModel::ROOM_USER_UPDATE.key(), std::string("no user"));
    auto updated = shownUser();
    updated.UserName = std::string("Nine again");
    t.dispatcher().dispatch(RoomUserListModel::ROOM_USER_UPDATE, updated);
    EXPECT_EQ(t.current()->CurrentUserItem()->UserName, "Nine again");
    t.card().BtnGive.get()->onClick();
    ASSERT_EQ(t.forwarded.size(), 1U);
    EXPECT_EQ(t.forwarded[0].UserName, "Nine again") << "later actions use the new record";

    // The log capture starts before the card opens so that it catches the warning. Without a user
    // the card removes itself within two frames and raises neither gift panel event.
    Logged log;
    CardRoom empty;
    empty.open("RoomUserInfoPrefab");
    empty.t.s.frame(2);
    EXPECT_EQ(empty.screen("RoomUserInfoPrefab"), nullptr);
    EXPECT_TRUE(log.has(log::Level::Warning, "no current room user"));
    EXPECT_EQ(empty.events, std::vector<std::string>{"prefab_remove RoomUserInfoPrefab"})
        << "no gift panel opened or closed";
}

TEST(RoomUserListAndChat, CountsAsTheOpenChatWhileRegisteredAndOpensItsScreens) {
    CardRoom t;
    t.open("UserListAndChatPrefab");
    t.t.s.frame();
    // The settings flag follows the panel's life: set while it is open, cleared again once the
    // close button has taken effect.
    EXPECT_TRUE(t.settings->roomChatView);
    EXPECT_NE(t.screen("UserListPrefab"), nullptr);
    EXPECT_NE(t.screen("ChatPrefab"), nullptr);
    t.dispatcher().dispatch(RoomChatEvent::ROOM_CHAT_MOVE_UP, true);
    // Needed before SHOW_PLAYER_INFO, as the card it opens would otherwise find no user and close.
    t.current()->CurrentUserItem(shownUser());
    t.dispatcher().dispatch(RoomUserListAndChatView::SHOW_PLAYER_INFO);
    t.t.s.frame();
    EXPECT_NE(t.screen("RoomUserInfoPrefab"), nullptr);
    t.viewOf<RoomUserListAndChatView>("UserListAndChatPrefab").BtnClose.get()->onClick();
    t.t.s.frame();
    EXPECT_EQ(t.screen("UserListAndChatPrefab"), nullptr);
    EXPECT_FALSE(t.settings->roomChatView);
}

// However the panel goes, the list and the chat it opened go with it.
TEST(RoomUserListAndChat, TakesTheListAndTheChatAlongWhenItCloses) {
    // The lambdas below capture nothing, which lets them convert to plain function pointers; the
    // room is passed in instead.
    struct Case {
        const char* road;
        void (*close)(UsersRoom&);
    };
    const Case cases[] = {
        {"close button",
         [](UsersRoom& t) {
             t.viewOf<RoomUserListAndChatView>("UserListAndChatPrefab").BtnClose.get()->onClick();
         }},
        {"own room gift",
         [](UsersRoom& t) {
             protocol::PlayGiftItem gift;
             gift.GiftId = std::string("rose");
             // The sender must be the player's own key, since another user's gift leaves the panel
             // open.
             gift.SenderId = std::string("me");
             t.dispatcher().dispatch(RoomEvent::PLAY_GIFT, gift);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.road);
        UsersRoom t;
        t.open("UserListAndChatPrefab");
        t.t.s.frame();
        // Both screens must be up first, or the null checks at the end would pass without anything
        // having been closed.
        ASSERT_NE(t.screen("UserListPrefab"), nullptr);
        ASSERT_NE(t.screen("ChatPrefab"), nullptr);
        c.close(t);
        t.t.s.frame(3);
        EXPECT_EQ(t.screen("UserListAndChatPrefab"), nullptr);
        EXPECT_EQ(t.screen("UserListPrefab"), nullptr);
        EXPECT_EQ(t.screen("ChatPrefab"), nullptr);
    }
}

TEST(StandInSeats, ASeatOpensTheOwnProfileAnotherUsersCardOrSaysTheyAreGone) {
    UsersRoom t;
    t.users()->Users({raised("me", "Me", 0), raised("u2", "Two", 0)});
    auto& heard = t.record({"show_user_info", "quick_message"});
    t.open("GamePrefab");
    auto* table = t.screen("GamePrefab");
    ASSERT_NE(table, nullptr);
    auto& seats = *table->getComponentInChildren<StandInSeatsView>();
    // Six buttons exist whatever the number of users. With two users seat 1 is active and seat 2
    // is hidden.
    ASSERT_EQ(seats.SeatButtons.size(), 6U);
    EXPECT_TRUE(seats.SeatButtons[1].get()->gameObject().activeSelf());
    EXPECT_FALSE(seats.SeatButtons[2].get()->gameObject().activeSelf());
    // The own seat asks for the profile by event and without a key, while the other user's seat
    // sets the current user and opens the card itself.
    seats.SeatButtons[0].get()->onClick();
    EXPECT_EQ(heard, std::vector<std::string>{"R1:show_user_info"});
    seats.SeatButtons[1].get()->onClick();
    t.t.s.frame();
    EXPECT_EQ(Rooms::get<ICurrentRoomUserInfo>(t.view())->CurrentUserItem()->UserKey, "u2");
    ASSERT_NE(t.screen("RoomUserInfoPrefab"), nullptr);
    EXPECT_EQ(t.viewOf<RoomUserInfoView>("RoomUserInfoPrefab").TxtName.get()->text(), "Two");
    t.users()->Users({raised("me", "Me", 0)});  // left without the seats hearing of it
    // The seat still stands for u2, but the lookup at the time of the press finds nobody, so a
    // message appears instead of a card.
    seats.SeatButtons[1].get()->onClick();
    EXPECT_EQ(heard.back(), "R1:quick_message=Player not found.");
}

// Heights an activity reports; any of them may fail.
struct Window : IAndroidWindowMetrics {
    int decor = 2000;
    int visible = 1200;
    int screen = 2000;
    bool fail = false;
    int DecorViewHeight() override { return decor; }
    // Throws to act as a platform call that fails; the ratio must then come back as zero and the
    // exception must not escape.
    int VisibleFrameHeight() override {
        if (fail) {
            throw std::runtime_error("no activity");
        }
        return visible;
    }
    int ScreenHeight() override { return screen; }
};

TEST(KeyboardHeightBridge, GivesTheActivitysShareInTheEditorsOrNothing) {
    Window ok;
    Window failing;
    failing.fail = true;
    Window flat;
    flat.screen = 0;
    struct Row {
        RuntimePlatform platform;
        IAndroidWindowMetrics* window;
        float ratio;
    };
    // Android gives 0 when the call throws, when the screen height is 0, which would make a
    // division meaningless, and when there is no window. The editor gives a fixed 0.4 without a
    // window, and the other two platforms give 0 even with a working one.
    const Row rows[] = {
        {RuntimePlatform::Android, &ok, 1.4F},     {RuntimePlatform::Android, &failing, 0.0F},
        {RuntimePlatform::Android, &flat, 0.0F},   {RuntimePlatform::Android, nullptr, 0.0F},
        {RuntimePlatform::Editor, nullptr, 0.4F},  {RuntimePlatform::LinuxPlayer, &ok, 0.0F},
        {RuntimePlatform::IPhonePlayer, &ok, 0.0F}};
    for (const auto& row : rows) {
        EXPECT_FLOAT_EQ(KeyboardHeightBridge::Ratio(row.platform, row.window), row.ratio)
            << platformName(row.platform);
    }
}

// Three fields, the first two chained by SelectTab: one Tab moves one field.
TEST(SelectTab, OneTabMovesTheFocusOneFieldAndShiftTabNone) {
    ui::testing::UiScene s;
    // The guard is static and outlives a scene, so a press from an earlier test could otherwise
    // affect this one.
    SelectTab::ResetGuard();
    // The return type is spelled out because a plain lambda would deduce a value and try to copy
    // the object.
    auto field = [&](const std::string& name, float y) -> engine::GameObject& {
        auto& o = ui::testing::UiScene::box(s.canvas, name, {0, y, 200, 40});
        o.addComponent<ui::InputField>();
        return o;
    };
    auto& a = field("A", 0);
    auto& b = field("B", 50);
    auto& c = field("C", 100);
    a.addComponent<SelectTab>().PrefabNext = engine::Ref<engine::GameObject>(&b);
    b.addComponent<SelectTab>().PrefabNext = engine::Ref<engine::GameObject>(&c);
    s.frame();
    // Shift is pressed but not released here. The plain Tab sent later must move the focus again,
    // so an earlier shift must not count for it.
    auto tab = [&](bool shift = false) {
        if (shift) {
            s.events.keyDown(ui::Key::LeftShift);
        }
        s.events.keyDown(ui::Key::Tab);
        s.frame();
    };
    s.events.setSelected(&a);
    tab();
    // If B's component also acted on this press, the focus would run on to C at once.
    EXPECT_EQ(s.events.selected(), &b) << "B's own SelectTab does not move on the same press";
    s.frame(10);
    tab(true);
    EXPECT_EQ(s.events.selected(), &b);
    s.frame(10);
    tab();
    EXPECT_EQ(s.events.selected(), &c);
    s.frame(10);
    // C is the end of the chain, so the focus stays there and does not wrap round to A.
    tab();
    EXPECT_EQ(s.events.selected(), &c) << "no SelectTab on C";
}

}  // namespace
}  // namespace quorva::common::testing
