/*
 * Checks the user helper's three kinds of work: reading roles and nested items from a user,
 * turning experience into a level, and validating user names, room names and passwords. The
 * lookups must cope with a user whose optional parts are absent, so tests fill those parts one
 * level at a time. The validators run over tables of edge cases. Those for user names and
 * passwords also write a message, which must be empty on success, while the room name check gives
 * only a verdict.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <limits>

#include "common/validation/UserHelper.h"

namespace quorva::common {
namespace {

using protocol::UserItem;

constexpr std::string_view kForm =
    "Username Required 3-16 Character, letters A-Z, numbers 0-9, and _";
constexpr std::string_view kReserved = "Username can not contain quorva, admin or operator";

UserItem withRoles(std::initializer_list<const char*> slugs) {
    UserItem user;
    // Creates the list even when no slugs are given, unlike a default UserItem, whose role list is
    // absent.
    user.Roles.emplace();
    for (const char* slug : slugs) {
        protocol::RoleItem role;
        role.slug = slug;
        user.Roles->push_back(role);
    }
    return user;
}

// Switches to a locale whose lower-casing differs for 'I' when the system
// has one; restores the previous locale afterwards.
class TurkishLocale {
  public:
    // A null name only queries the locale. The result is copied at once because later setlocale
    // calls may overwrite the returned text. The first name the system accepts ends the loop; with
    // none installed the locale stays as it was and the test still runs.
    TurkishLocale() : saved_(std::setlocale(LC_ALL, nullptr)) {
        for (const char* name : {"tr_TR.UTF-8", "tr_TR.utf8", "tr_TR"}) {
            if (std::setlocale(LC_ALL, name)) {
                break;
            }
        }
    }
    // The locale belongs to the whole process, so it has to be put back for the tests that follow.
    ~TurkishLocale() { std::setlocale(LC_ALL, saved_.c_str()); }

  private:
    std::string saved_;
};

TEST(UserHelper, Roles) {
    const UserItem both = withRoles({"operator", "user"});
    EXPECT_TRUE(UserHelper::isUser(both));
    EXPECT_TRUE(UserHelper::isOperator(both));
    EXPECT_FALSE(UserHelper::isAdmin(both));
    EXPECT_FALSE(UserHelper::isGuest(both));
    EXPECT_FALSE(UserHelper::isAdmin(withRoles({"Admin", "administrator"}))) << "exact slugs";
    EXPECT_TRUE(UserHelper::isAdmin(withRoles({"guest", "admin"})));
    EXPECT_TRUE(UserHelper::isGuest(withRoles({"guest"})));
    // Here the role list is absent, not empty, and each check must still answer false.
    const UserItem none;
    EXPECT_FALSE(UserHelper::isUser(none) || UserHelper::isAdmin(none) ||
                 UserHelper::isOperator(none) || UserHelper::isGuest(none));
}

TEST(UserHelper, GuestSignInIsTheExactProviderName) {
    const std::pair<std::optional<std::string>, bool> rows[] = {
        {"QuorvaGuest", true}, {"1", false},          {"quorvaguest", false},
        {"Quorva", false},     {std::nullopt, false},
    };
    for (const auto& [provider, guest] : rows) {
        UserItem user;
        user.Provider = provider;
        EXPECT_EQ(UserHelper::isLoginAsGuest(user), guest) << provider.value_or("(none)");
    }
}

TEST(UserHelper, RoomsAndNestedItems) {
    UserItem user;
    EXPECT_EQ(UserHelper::Where(user), nullptr);
    EXPECT_EQ(UserHelper::Room(user), nullptr);
    EXPECT_EQ(UserHelper::Achievement(user), nullptr);
    EXPECT_EQ(UserHelper::Bank(user), nullptr);

    user.GameUserItem.emplace();
    EXPECT_EQ(UserHelper::Where(user), nullptr) << "no room list";
    user.GameUserItem->Rooms.emplace();
    // An empty room list still gives a non-null pointer; only an absent one gives null. Room needs
    // at least one entry.
    ASSERT_NE(UserHelper::Where(user), nullptr);
    EXPECT_EQ(UserHelper::Room(user), nullptr) << "empty room list";
    // Two rooms with only the first named show that Room takes the first entry.
    user.GameUserItem->Rooms->resize(2);
    (*user.GameUserItem->Rooms)[0].RoomID = "first";
    ASSERT_NE(UserHelper::Room(user), nullptr);
    EXPECT_EQ(UserHelper::Room(user)->RoomID, "first");

    user.BankItem.emplace();
    // A bank item alone is not enough: its achievement is optional too.
    EXPECT_EQ(UserHelper::Achievement(user), nullptr);
    user.BankItem->Achievement.emplace().Name = "Silver";
    ASSERT_NE(UserHelper::Achievement(user), nullptr);
    EXPECT_EQ(UserHelper::Achievement(user)->Name, "Silver");
}

TEST(UserHelper, Level) {
    constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    // The boundaries fit a level n that starts at 25 * n * (n - 1): 50 for level 2, 150 for level
    // 3, 300 for level 4. Negative experience stays at level 1. A value just above kMax / 100
    // already gives the same level as kMax, so the result stops growing there and fits 32 bits.
    const std::pair<std::int64_t, std::int32_t> rows[] = {
        {0, 1},           {49, 1},  {50, 2}, {149, 2},  {150, 3},
        {299, 3},         {300, 4}, {-1, 1}, {kMin, 1}, {kMax / 100 + 1, 60740010},
        {kMax, 60740010},
    };
    for (const auto& [xp, level] : rows) {
        EXPECT_EQ(UserHelper::Level(xp), level) << xp;
    }
}

TEST(UserHelper, ValidateUsername) {
    struct Row {
        std::optional<std::string_view> name;
        std::string_view message;  // empty: valid
    };
    // Lengths 2 and 17 fail while 3 and 16 pass. An underscore may not lead or be doubled, but may
    // end the name. The view with an explicit length of 4 keeps its zero byte, which a plain
    // literal would cut off. Reserved words, derede among them, are found anywhere in the name and
    // in any case; adm_in passes because the underscore splits the word.
    const Row rows[] = {
        {"ab", kForm},
        {"abcdefghijklmnopq", kForm},
        {"abc", ""},
        {"abcdefghijklmnop", ""},
        {"_abc", kForm},
        {"ab__c", kForm},
        {"ab-c", kForm},
        {"ab c", kForm},
        {"ab\xC3\xA9", kForm},
        {"a_b", ""},
        {"abc_", ""},
        {"abc\n", kForm},
        {"abc\r\n", kForm},
        {std::string_view("abc\0", 4), kForm},
        {"", kForm},
        {std::nullopt, kForm},
        {"xxAdMiNxx", kReserved},
        {"DeReDe1", kReserved},
        {"the_quorva", kReserved},
        {"myOPERATOR", kReserved},
        {"adm_in", ""},
    };
    for (const auto& row : rows) {
        std::string message = "stale";
        const bool ok = UserHelper::ValidateUsername(row.name, message);
        EXPECT_EQ(ok, row.message.empty()) << row.name.value_or("(none)");
        EXPECT_EQ(message, row.message) << row.name.value_or("(none)");
    }
}

TEST(UserHelper, ReservedWordsIgnoreTheLocale) {
    const TurkishLocale locale;
    std::string message;
    EXPECT_FALSE(UserHelper::ValidateUsername("ADMIN1", message));
    EXPECT_EQ(message, kReserved);
    EXPECT_FALSE(UserHelper::ValidateUsername("OPERATOR", message));
    EXPECT_FALSE(UserHelper::ValidateRoomName("ADMIN ROOM"));
}

TEST(UserHelper, ValidateRoomName) {
    // The upper limit is 15 characters, one less than for user names. Single spaces are allowed
    // inside or at the end, but not first, doubled or next to an underscore.
    const std::pair<std::optional<std::string_view>, bool> rows[] = {
        {"my room", true},
        {"my  room", false},
        {" myroom", false},
        {"abcdefghijklmnop", false},
        {"abcdefghijklmno", true},
        {"room_1 a", true},
        {"ab_ c", false},
        {"abc ", true},
        {"ab", false},
        {"Admin room", false},
        {"Derede", false},
        {"room\n", false},
        {std::nullopt, false},
    };
    for (const auto& [name, valid] : rows) {
        EXPECT_EQ(UserHelper::ValidateRoomName(name), valid) << name.value_or("(none)");
    }
}

TEST(UserHelper, ValidatePassword) {
    constexpr std::string_view kEmpty = "Password should not be empty";
    constexpr std::string_view kLower = "Password should contain At least one lower case letter";
    constexpr std::string_view kLength =
        "Password should not be less than 6 or greater than 30 characters";
    // Has its one lower-case letter in front, so at 31 characters only the length can refuse it,
    // and its first 30 characters are valid.
    const std::string thirtyOne = "a" + std::string(30, 'B');
    const std::string thirtyWide = "\xC3\xA9" + std::string(29, 'a');  // 30 characters, 31 bytes
    struct Row {
        std::optional<std::string_view> password;
        std::string_view message;
    };
    // Blank input is reported first: three spaces are also too short and lack a lower-case letter,
    // yet give the empty message. Length counts characters, not bytes, so an accented letter plus
    // abcd is five and too short. Spaces are not trimmed: "  ab  " passes only because all six
    // characters count. The literals are split because a hex escape would otherwise take in the
    // letters after it.
    const Row rows[] = {
        {"abcdef", ""},
        {"ABC123", kLower},
        {"abcd1", kLength},
        {thirtyOne, kLength},
        {std::string_view(thirtyOne).substr(0, 30), ""},
        {thirtyWide, ""},
        {"\xC3\xA9"
         "abcd",
         kLength},
        {"   ", kEmpty},
        {"\t\r\n", kEmpty},
        {"\xE3\x80\x80", kEmpty},
        {"", kEmpty},
        {std::nullopt, kEmpty},
        {"   ABC", kLower},
        {"  ab  ", ""},
        {"x", kLength},
    };
    for (const auto& row : rows) {
        std::string message = "stale";
        EXPECT_EQ(UserHelper::ValidatePassword(row.password, message), row.message.empty())
            << row.password.value_or("(none)");
        EXPECT_EQ(message, row.message) << row.password.value_or("(none)");
    }
}

}  // namespace
}  // namespace quorva::common
