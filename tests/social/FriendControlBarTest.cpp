/*
 * Checks the rules behind the friend cards as plain functions, then the control bar that opens
 * beside the chat. Tables cover the room line, the gift recipient, the roles and who sees the
 * kicks. The bar tests put a room into the friend's user data before the chat opens, press the
 * buttons and count the events that result. Names passed to listen are registered before the
 * click, and the event record is cleared just before it, so only the click's own events are
 * counted.
 */
#include <gtest/gtest.h>

#include "social/friends/models/FriendListModel.h"
#include "social/friends/models/IFriendConfirmModel.h"
#include "social/friends/views/FriendCardRules.h"
#include "tests/social/FriendChatFixture.h"

namespace quorva::social::testing {
namespace {

namespace card = friend_card;

// Builds friend a sitting in one room of the given id and type. With online false the room stays
// in the data, so a test can show that presence decides and not the room alone.
protocol::UserItem inRoom(std::string id, std::int32_t type, bool online = true) {
    auto u = user("a", "Ann");
    u.isLogin = online;
    protocol::RoomItem room;
    room.RoomID = std::move(id);
    room.Name = std::string("Red Dragon");
    room.RoomType = type;
    u.GameUserItem = protocol::GameUserItem{};
    u.GameUserItem->Rooms = std::vector<protocol::RoomItem>{room};
    return u;
}

TEST(FriendCardRules, TheRoomLineFollowsPresenceTheOwnRoomAndTheJoinLimit) {
    Chat t;
    // Registers live-1 as a room the player is in; the room line and the gift recipient compare
    // the friend's room id with this registry.
    t.s.registry->ADD("live-1", *t.view);
    struct Row {
        const char* name;
        protocol::UserItem user;
        bool limited;
        bool hasRoom;
        bool same;
        bool clickable;
    };
    // The limit closes room types 5 and 8 but leaves type 4 open. The player's own room is shown
    // but cannot be clicked even without the limit, and a friend who is logged out shows no room
    // at all.
    const Row rows[] = {
        {"no room", user("a", "Ann"), true, false, false, false},
        {"the player's own room", inRoom("live-1", 4), false, true, true, false},
        {"Tien Len while limited", inRoom("tl-1", 5), true, true, false, false},
        {"Texas hold'em while limited", inRoom("tx-1", 8), true, true, false, false},
        {"Tien Len unlimited", inRoom("tl-1", 5), false, true, false, true},
        {"dice while limited", inRoom("d-1", 4), true, true, false, true},
        {"logged out with a room", inRoom("d-1", 4, false), false, false, false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const auto before = row.user;
        const auto line = card::RoomLineOf(row.user, t.s.registry.get(), row.limited);
        EXPECT_EQ(line.room.has_value(), row.hasRoom);
        EXPECT_EQ(line.sameRoom, row.same);
        EXPECT_EQ(line.clickable, row.clickable);
        const auto gift = card::GiftRecipient(row.user, t.s.registry.get());
        // The gift recipient has to agree with the room line on whether both are in one room.
        EXPECT_EQ(gift.isSameRoom, row.same);
        EXPECT_EQ(gift.UserKey, "a");
        // The shared user keeps its presence data.
        EXPECT_EQ(row.user.GameUserItem.has_value(), before.GameUserItem.has_value());
    }
}

TEST(FriendCardRules, KicksShowForAnAdministratorAlwaysAndForAnOperatorOverAPlainUser) {
    using R = card::Role;
    EXPECT_EQ(card::CheckRole(user("u", "U", "admin")), R::admin);
    EXPECT_EQ(card::CheckRole(user("u", "U", "operator")), R::ops);
    EXPECT_EQ(card::CheckRole(user("u", "U")), R::user);
    auto both = user("u", "U", "operator");
    protocol::RoleItem admin;
    admin.slug = std::string("admin");
    // The administrator role is added second, so the strongest role has to win and not the first
    // in the list.
    both.Roles->push_back(admin);
    EXPECT_EQ(card::CheckRole(both), R::admin);
    struct Row {
        R mine;
        R other;
        bool shown;
    };
    // An administrator sees the kicks even for another administrator, an operator only for a plain
    // user, and a plain user for neither of the roles listed here.
    const Row rows[] = {{R::admin, R::admin, true}, {R::admin, R::ops, true},
                        {R::admin, R::user, true},  {R::ops, R::user, true},
                        {R::ops, R::ops, false},    {R::ops, R::admin, false},
                        {R::user, R::user, false},  {R::user, R::admin, false}};
    for (const auto& row : rows) {
        EXPECT_EQ(card::KickShown(row.mine, row.other), row.shown)
            << static_cast<int>(row.mine) << " " << static_cast<int>(row.other);
    }
}

TEST(FriendControlBar, EachButtonActsOnceAfterRefreshesAndOtherEntriesLeaveItAlone) {
    Chat t;
    for (const char* name : {"BANK_GIVE", "SHOW_GIFT_SHOP", "room_forward_join"}) {
        t.listen(name);
    }
    // The room is set on the list's own entry before the chat opens, so the bar finds it when it
    // first fills in.
    t.list()->GetFriend_2("a")->FriendItem->Sender = inRoom("d-1", 4);
    t.openChat();
    auto* bar = t.bar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->TxtUserName.get()->text(), "Ann");
    EXPECT_TRUE(bar->BtnWhere.get()->interactable());
    // Each refresh fills the bar again. If it also added click handlers, the opening and three
    // refreshes would make one click count four times below.
    for (int i = 0; i < 3; ++i) {
        t.d().dispatch(FriendListModel::UPDATE_FRIEND_ITEM, t.entry("a"));
    }
    // An update for another friend must not replace the one on show, so the name stays Ann.
    t.d().dispatch(FriendListModel::UPDATE_FRIEND_ITEM, t.entry("b"));
    EXPECT_EQ(bar->TxtUserName.get()->text(), "Ann");
    t.events.clear();
    bar->BtnGive.get()->onClick();
    bar->BtnUnFriend.get()->onClick();
    EXPECT_EQ(t.count("BANK_GIVE"), 1);
    // The unfriend button opens the confirmation prefab, and its model must already hold the
    // action and the friend.
    EXPECT_EQ(t.count("prefab_add=FriendConfirmPrefab"), 1);
    const auto confirm = t.model<IFriendConfirmModel>();
    EXPECT_EQ(confirm->ConfirmType(), "UnFriend");
    EXPECT_EQ(confirm->UserItem()->UserKey, "a");
    // Joining the friend's room closes the friend window as well as asking for the room, each
    // once.
    bar->BtnWhere.get()->onClick();
    EXPECT_EQ(t.count("prefab_remove=FriendPrefab"), 1);
    EXPECT_EQ(t.count("room_forward_join"), 1);
}

// Covers a friend who is in the player's own room, where joining is pointless but a gift can be
// sent.
TEST(FriendControlBar, AGiftGoesToTheShopWithTheRecipientAndClosesTheWindow) {
    Chat t;
    t.listen("SHOW_GIFT_SHOP");
    t.s.registry->ADD("live-1", *t.view);
    t.list()->GetFriend_2("a")->FriendItem->Sender = inRoom("live-1", 4);
    common::GiftUserItem seen;
    // A second listener on the same event keeps the payload, while t.listen serves the count. It
    // holds seen by reference, so seen has to live as long as events may arrive.
    t.d().addListener(std::string(common::ProfileEvent::SHOW_GIFT_SHOP.name()),
                      [&](const ioc::Event& e) {
                          if (const auto* g = e.dataAs<common::GiftUserItem>()) {
                              seen = *g;
                          }
                      });
    t.openChat();
    // Both are in live-1, so the button that leads to the friend's room is disabled.
    EXPECT_FALSE(t.bar()->BtnWhere.get()->interactable());
    t.events.clear();
    t.bar()->BtnGift.get()->onClick();
    EXPECT_EQ(t.count("SHOW_GIFT_SHOP"), 1);
    // The flag comes from the registry match, so the shop learns that the recipient sits in the
    // same room.
    EXPECT_TRUE(seen.isSameRoom);
    EXPECT_EQ(seen.UserName, "Ann");
    EXPECT_EQ(t.count("prefab_remove=FriendPrefab"), 1);
}

}  // namespace
}  // namespace quorva::social::testing
