/*
 * Checks what the friend detail card offers for each relation between the player and another user.
 * The first test calls the relation rule directly with a table; the others open the card on an
 * entry of the standard list and read its buttons, texts and panels. The card's state depends on
 * both the entry and the player's own role, and it follows changes when an update event for that
 * entry is dispatched. The views are looked up after openCard has run its frames.
 */
#include <gtest/gtest.h>

#include "social/friends/models/FriendListModel.h"
#include "social/friends/views/FriendCardRules.h"
#include "social/friends/views/MobileFriendDetailView.h"
#include "tests/social/FriendChatFixture.h"

namespace quorva::social::testing {
namespace {

namespace card = friend_card;

// The buttons are compared as one bit mask, so a button too many fails as surely as a missing one.
TEST(FriendCardRules, EachRelationShowsItsButtonsChatAndMessage) {
    using namespace card;
    struct Row {
        const char* name;
        protocol::FriendItem item;
        bool ownBlockListed;
        unsigned buttons;
        bool chat;
        const char* message;
    };
    // The order of the two keys tells who acted: with "me" first the request or block is the
    // player's, with "o" first the other user's. One pending state thus gives Cancel in one row
    // and Accept and Deny in the other. A user who blocked the player can still be blocked in
    // return, but not twice: with ownBlockListed set, the mask drops from kBlock to 0.
    const Row rows[] = {
        {"request received", friendItem("1", Status::PENDING, "o", "me"), false,
         kAccept | kDeny | kBlock, false, "Ann is requesting to be Friend."},
        {"request sent", friendItem("1", Status::PENDING, "me", "o"), false, kCancel | kBlock,
         false, "Pending for Friendship."},
        {"friends", friendItem("1", Status::ACCEPTED, "o", "me"), false, kUnFriend | kBlock, true,
         "Say hi to Ann."},
        {"blocked by me", friendItem("1", Status::BLOCKED, "me", "o"), false, kUnBlock, false,
         "You Blocked User Ann. Info can not be update."},
        {"blocked by the other", friendItem("1", Status::BLOCKED, "o", "me"), false, kBlock, false,
         "You have been blocked by Ann"},
        {"blocked both ways", friendItem("1", Status::BLOCKED, "o", "me"), true, 0, false,
         "You have been blocked by Ann"},
        {"denied", friendItem("1", Status::DENIED, "o", "me"), false, 0, false, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The entry is seen from the key "me", which makes o the other user whichever side it is
        // on.
        const common::FriendItemSuper entry("me", row.item, false);
        const auto r = RelationOf(entry, row.ownBlockListed, "Ann");
        EXPECT_EQ(r.buttons, row.buttons);
        EXPECT_EQ(r.chat, row.chat);
        EXPECT_EQ(r.message, row.message);
    }
}

// Adds the detail card to the chat fixture, whose constructor has already registered its prefab.
struct Detail : Chat {
    MobileFriendDetailView* card() {
        auto* screen = shown("FriendDetailPrefab");
        return screen != nullptr ? screen->getComponent<MobileFriendDetailView>() : nullptr;
    }
    // The list's entry with that other user, whatever its state.
    common::FriendEntry any(const std::string& key) {
        for (const auto& e : list()->Friends()) {
            if (e->OtherUserKey() == key) {
                return e;
            }
        }
        // No entry with that user gives null, which openCard would pass on as it is, so its key
        // has to be in the list.
        return nullptr;
    }
    void openCard(const std::string& key) {
        d().dispatch(FriendViewEvent::SHOW_FRIEND_DETAIL, any(key));
        s.frame(3);
    }
    // Tells whether the button is shown at all. Whether a shown button can be pressed is a
    // separate state, read through interactable().
    static bool on(const engine::Ref<ui::Button>& b) { return b.get()->gameObject().activeSelf(); }
};

TEST(FriendDetail, TheCardFollowsTheEntryAndEachButtonActsOnceAfterRefreshes) {
    Detail t;
    for (const char* name : {"BANK_GIVE", "kick_user", "show_user_coin"}) {
        t.listen(name);
    }
    // Entry b is a request the other user sent, so the card offers Accept, Deny and Block, and the
    // chat button cannot be pressed.
    t.openCard("b");
    auto* v = t.card();
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(Detail::on(v->BtnAccept));
    EXPECT_TRUE(Detail::on(v->BtnDeny));
    EXPECT_TRUE(Detail::on(v->BtnBlock));
    EXPECT_FALSE(Detail::on(v->BtnUnFriend));
    EXPECT_FALSE(Detail::on(v->BtnKickUser));
    EXPECT_FALSE(v->BtnPrivateChat.get()->interactable());
    EXPECT_EQ(v->TxtDetailMsg.get()->text(), "name-b is requesting to be Friend.");
    // The user has no room to show, so the place reads None.
    EXPECT_EQ(v->TxtWhere.get()->text(), "None");
    // As on the control bar, repeated refreshes must not stack up click handlers; the counts of
    // one below would rise with each.
    for (int i = 0; i < 3; ++i) {
        t.d().dispatch(FriendListModel::UPDATE_FRIEND_ITEM, t.any("b"));
    }
    t.events.clear();
    v->BtnGive.get()->onClick();
    v->BtnCheckCoin.get()->onClick();
    EXPECT_EQ(t.count("BANK_GIVE"), 1);
    EXPECT_EQ(t.count("show_user_coin=b"), 1);
    // The count is taken right before the click, so earlier requests under code 58 do not matter.
    // Accepting sends one request and closes the card.
    const int accepts = t.server->count(58);
    v->BtnAccept.get()->onClick();
    EXPECT_EQ(t.server->count(58), accepts + 1);
    EXPECT_EQ(t.count("prefab_remove=FriendDetailPrefab"), 1);
}

TEST(FriendDetail, ABlockShowsTheBlockPanelAndAnAdministratorSeesTheKicks) {
    Detail t;
    t.listen("kick_user");
    // Entry x is a block made by the player, so the block panel replaces the normal one and offers
    // to undo it.
    t.openCard("x");
    auto* v = t.card();
    ASSERT_NE(v, nullptr);
    EXPECT_FALSE(v->PanelNormalView.get()->activeSelf());
    EXPECT_TRUE(v->PanelBlockView.get()->activeSelf());
    EXPECT_EQ(v->TxtBlockName.get()->text(), "name-x");
    EXPECT_TRUE(Detail::on(v->BtnUnBlock));
    // The player has no administrator role yet, so the kick stays hidden.
    EXPECT_FALSE(Detail::on(v->BtnKickIP));

    // The new role shows on the open card after the update event for the same entry, without
    // opening it again.
    t.mainUser->UserItem(std::make_shared<protocol::UserItem>(user("me", "Me", "admin")));
    t.d().dispatch(FriendListModel::UPDATE_FRIEND_ITEM, t.any("x"));
    EXPECT_TRUE(Detail::on(v->BtnKickIP));
    t.events.clear();
    v->BtnKickIP.get()->onClick();
    // The card was filled twice, on opening and on the update, yet one click gives one event.
    EXPECT_EQ(t.count("kick_user"), 1);
}

}  // namespace
}  // namespace quorva::social::testing
