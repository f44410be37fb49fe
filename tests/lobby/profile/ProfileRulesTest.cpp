/*
 * Tests the profile screens' decisions as plain functions, with no lobby running. Small builders
 * make users that hold just the roles or the room a rule looks at, and most tests walk a table of
 * such users with the expected result beside each. The rules covered are who may be kicked, what
 * the room line says, when two users share a room, and which values a profile save carries.
 */
#include <gtest/gtest.h>

#include "lobby/profile/ProfileRules.h"

namespace quorva::lobby::profile_rules {
namespace {

// Appends to a list that may be absent.
template <class T>
void add(json::List<T>& list, T item) {
    if (!list) {
        list.emplace();
    }
    list->push_back(std::move(item));
}

// With no slugs the loop does not run and Roles stays absent, so an empty list here means a user
// without any role data.
protocol::UserItem withRoles(std::vector<std::string> slugs) {
    protocol::UserItem user;
    for (auto& s : slugs) {
        protocol::RoleItem role;
        role.slug = s;
        add(user.Roles, role);
    }
    return user;
}

// Builds a user whose first and only room has this id. The defaults keep type and name equal
// between calls, so two such users differ by id alone.
protocol::UserItem inRoom(const char* id, std::int32_t type = 4, const char* name = "Lucky") {
    protocol::UserItem user;
    protocol::RoomItem room;
    room.RoomID = std::string(id);
    room.Name = std::string(name);
    room.RoomType = type;
    // The presence starts without rooms, so the list is created on the way to the append.
    user.GameUserItem = protocol::GameUserItem{};
    (user.GameUserItem->Rooms ? user.GameUserItem->Rooms.value()
                              : user.GameUserItem->Rooms.emplace())
        .push_back(room);
    return user;
}

// An admin may kick any of the users listed, other admins included. An operator may kick plain
// users and those without roles, but not operators or admins. The {"operator", "admin"} row shows
// that the stronger role counts even when it comes second.
TEST(ProfileRules, KickButtonsFollowTheRoleTable) {
    struct Row {
        std::vector<std::string> me, other;
        bool shown;
    };
    const Row rows[] = {
        {{"admin"}, {"user"}, true},         {{"admin"}, {"admin"}, true},
        {{"admin"}, {"operator"}, true},     {{"operator", "admin"}, {"admin"}, true},
        {{"operator"}, {"user"}, true},      {{"operator"}, {}, true},
        {{"operator"}, {"operator"}, false}, {{"operator"}, {"admin"}, false},
        {{"user"}, {"user"}, false},         {{}, {}, false},
    };
    for (const auto& r : rows) {
        // The rows have no names, so a failure prints both role lists instead.
        EXPECT_EQ(KickShown(CheckRole(withRoles(r.me)), CheckRole(withRoles(r.other))), r.shown)
            << ::testing::PrintToString(r.me) << " on " << ::testing::PrintToString(r.other);
    }
}

// A room already open here gives "Same Room" and a dead button, whatever its type. Otherwise the
// room's name is shown, and the button is barred only when the limit is on and the type is 5 or 8;
// type 4 stays open. Without a room there is no text.
TEST(ProfileRules, TheRoomLineShowsSameRoomOrTheRoomWithItsButtonBarredOrOpen) {
    struct Row {
        const char* name;
        protocol::UserItem user;
        bool open;
        bool limited;
        std::optional<std::string> text;
        bool interactable;
    };
    const Row rows[] = {
        {"that room is open here", inRoom("r1", 5), true, true, "Same Room", false},
        {"Tien Len, limited", inRoom("r1", 5, "Red"), false, true, "Red", false},
        {"Texas, limited", inRoom("r1", 8, "Felt"), false, true, "Felt", false},
        {"Tien Len, not limited", inRoom("r1", 5, "Red"), false, false, "Red", true},
        {"dice is never barred", inRoom("r1", 4, "Lucky"), false, true, "Lucky", true},
        {"no room", protocol::UserItem{}, false, true, std::nullopt, false},
        {"an empty presence",
         [] {
             protocol::UserItem u;
             u.GameUserItem = protocol::GameUserItem{};
             return u;
         }(),
         false, true, std::nullopt, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        // The predicate says yes only to "r1", so Where has to pass on the id of the user's room.
        const auto line = Where(
            r.user, [&](const std::string& id) { return r.open && id == "r1"; }, r.limited);
        EXPECT_EQ(line.text, r.text);
        EXPECT_EQ(line.interactable, r.interactable);
    }
}

// Each inRoom call makes a separate object, so a match has to come from the room ids. A null user,
// or one without a room on either side, does not match.
TEST(ProfileRules, AGiftIsForTheSameRoomOnlyWhenBothFirstRoomsMatch) {
    const auto a = inRoom("r1");
    const auto b = inRoom("r2");
    const protocol::UserItem none;
    EXPECT_TRUE(IsSameRoom(&a, inRoom("r1")));
    EXPECT_FALSE(IsSameRoom(&a, b));
    EXPECT_FALSE(IsSameRoom(&none, a));
    EXPECT_FALSE(IsSameRoom(&a, none));
    EXPECT_FALSE(IsSameRoom(nullptr, a));
    auto user = inRoom("r1");
    user.UserKey = std::string("k");
    user.AvatarItem = protocol::AvatarItem{std::string("http://a/1.png"), {}};
    user.GenderTypeItem = protocol::GenderTypeItem{std::string("male"), std::string("Male")};
    // The flag is handed over by the caller; GiftUser copies it into isSameRoom next to the user's
    // keys.
    const auto gift = GiftUser(user, true);
    EXPECT_EQ(gift.UserKey, "k");
    EXPECT_EQ(gift.AvatarKey, "http://a/1.png");
    EXPECT_EQ(gift.GenderKey, "male");
    EXPECT_TRUE(gift.isSameRoom);
}

TEST(ProfileRules, ASaveSendsTheChangedFieldsAndTheCurrentValuesOfTheOthers) {
    protocol::UserItem current;
    // One key is lower case and the next is capitalised, yet both are recognised as codes in the
    // rows below.
    current.GenderTypeItem = protocol::GenderTypeItem{std::string("female"), std::string("Female")};
    current.VisibleStatusTypeItem = protocol::VisibleStatusTypeItem{std::string("Away"), {}};
    current.AvatarItem = protocol::AvatarItem{std::string("http://a/now.png"), {}};
    using G = protocol::GenderCode;
    using V = protocol::VisibleStatusCode;
    // `user` points at a local declared before the table, or is null for the last row, so the
    // table must not outlive those locals.
    struct Row {
        const char* name;
        PendingProfile pending;
        const protocol::UserItem* user;
        G gender;
        V status;
        std::optional<std::string> avatar;
    };
    const protocol::UserItem bare;
    const Row rows[] = {
        {"untouched", {}, &current, G::Female, V::Away, "http://a/now.png"},
        {"gender alone", {G::Male, {}, {}}, &current, G::Male, V::Away, "http://a/now.png"},
        {"status alone", {{}, V::Active, {}}, &current, G::Female, V::Active, "http://a/now.png"},
        {"avatar alone",
         {{}, {}, "http://a/03.png"},
         &current,
         G::Female,
         V::Away,
         "http://a/03.png"},
        {"a user without them", {}, &bare, G{}, V{}, std::nullopt},
        {"no user", {}, nullptr, G{}, V{}, std::nullopt},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        // Each field is settled separately: the pending value if there is one, else the user's
        // current value, else the enum's zero value or no avatar. With only a gender pending, the
        // save still carries Away and the present avatar.
        const auto item = BuildProfile("hi", r.pending, r.user);
        EXPECT_EQ(item.Message, "hi");
        EXPECT_EQ(item.GenderCode, r.gender);
        EXPECT_EQ(item.VisibleStatusCode, r.status);
        EXPECT_EQ(item.AvatarUrl, r.avatar);
        // Stays unset in every row, even when a new avatar was picked.
        EXPECT_FALSE(item.AvatarOriginalUrl.has_value());
    }
}

}  // namespace
}  // namespace quorva::lobby::profile_rules
