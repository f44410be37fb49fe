/*
 * Answers questions about a user item and checks typed names and passwords. The lookups return
 * pointers into the item passed in, null where an optional part is absent, so a result is valid
 * only as long as that part. Names pass two patterns in turn, first the form and then the reserved
 * words on a lower-cased copy, while passwords are checked character by character. The first
 * failing check decides the message.
 */
#include "common/validation/UserHelper.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/validation/Pattern.h"

namespace quorva::common {
namespace {

using protocol::UserItem;

constexpr std::string_view kUsernameForm =
    "Username Required 3-16 Character, letters A-Z, numbers 0-9, and _";
constexpr std::string_view kUsernameReserved = "Username can not contain quorva, admin or operator";
constexpr std::string_view kPasswordEmpty = "Password should not be empty";
constexpr std::string_view kPasswordLower =
    "Password should contain At least one lower case letter";
constexpr std::string_view kPasswordLength =
    "Password should not be less than 6 or greater than 30 characters";

// \z, not $: a final newline must not pass.
const Pattern& usernameForm() {
    // The 16 in the pattern is typed by hand; the assertion stops the build when the constant
    // changes alone.
    static_assert(UserHelper::kUsernameMaxLength == 16, "the pattern's upper bound");
    // The lookahead bounds the length, and the group lets an underscore follow only a letter or
    // digit: "a_b_" passes, "_ab" and "a__b" do not.
    static const Pattern p(R"(^(?=.{3,16}\z)([A-Za-z0-9][_]?)*\z)", Pattern::Options::Bytes);
    return p;
}

const Pattern& roomNameForm() {
    // Like the user name, but at most 15 long and with a single space allowed wherever an
    // underscore is: "my room" passes.
    static const Pattern p(R"(^(?=.{3,15}\z)([A-Za-z0-9][_ ]?)*\z)", Pattern::Options::Bytes);
    return p;
}

const Pattern& reservedFree() {
    // The lookahead is tried at each position, so a listed word is refused anywhere, as in
    // "superadmin1". The words are lower case, so the text must be lower-cased first.
    static const Pattern p(R"(^((?!derede|admin|quorva|operator).)*\z)", Pattern::Options::Bytes);
    return p;
}

// ASCII only: the result must not depend on the locale.
std::string asciiLower(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return out;
}

bool matches(const Pattern& p, std::string_view s) {
    return p.match(s) == Pattern::Result::Match;
}

bool hasRole(const UserItem& user, std::string_view slug) {
    if (!user.Roles) {
        return false;
    }
    // Slugs compare exactly, so "Admin" is not "admin".
    return std::any_of(user.Roles->begin(), user.Roles->end(),
                       [&](const protocol::RoleItem& r) { return r.slug == slug; });
}

template <class T>
const T* pointer(const std::optional<T>& o) {
    return o ? &*o : nullptr;
}

std::size_t characters(std::string_view s) {
    // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx): the pair C3 A9 is one
    // character.
    return static_cast<std::size_t>(std::count_if(
        s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

bool UserHelper::isAdmin(const UserItem& user) {
    return hasRole(user, "admin");
}
bool UserHelper::isUser(const UserItem& user) {
    return hasRole(user, "user");
}
bool UserHelper::isOperator(const UserItem& user) {
    return hasRole(user, "operator");
}
bool UserHelper::isGuest(const UserItem& user) {
    return hasRole(user, "guest");
}

bool UserHelper::isLoginAsGuest(const UserItem& user) {
    return user.Provider == codeName(protocol::SocialProviderCode::QuorvaGuest);
}

const std::vector<protocol::RoomItem>* UserHelper::Where(const UserItem& user) {
    return user.GameUserItem ? pointer(user.GameUserItem->Rooms) : nullptr;
}

const protocol::RoomItem* UserHelper::Room(const UserItem& user) {
    const auto* rooms = Where(user);
    return rooms && !rooms->empty() ? &rooms->front() : nullptr;
}

const protocol::BankItem* UserHelper::Bank(const UserItem& user) {
    return pointer(user.BankItem);
}

const protocol::AchievementItem* UserHelper::Achievement(const UserItem& user) {
    return user.BankItem ? pointer(user.BankItem->Achievement) : nullptr;
}

const protocol::GenderTypeItem* UserHelper::Gender(const UserItem& user) {
    return pointer(user.GenderTypeItem);
}

const protocol::VisibleStatusTypeItem* UserHelper::VisibleStatus(const UserItem& user) {
    return pointer(user.VisibleStatusTypeItem);
}

const protocol::AvatarItem* UserHelper::Avatar(const UserItem& user) {
    return pointer(user.AvatarItem);
}

std::int32_t UserHelper::Level(std::int64_t xp) {
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    const std::int64_t points = std::max<std::int64_t>(xp, 0);
    // Compares by division first, because the multiplication itself could overflow.
    const std::int64_t scaled = points > kMax / 100 ? kMax : points * 100;
    // For 0 points: sqrt(625) + 25 = 50, level 1. For 49: sqrt(5525) + 25 is floored to 99, still
    // level 1. For 50: sqrt(5625) + 25 = 100, level 2.
    const double level =
        std::floor(std::floor(std::sqrt(static_cast<double>(scaled) + 625.0) + 25.0) / 50.0);
    // Capped before the cast, since converting a double outside the int32 range is undefined.
    return static_cast<std::int32_t>(
        std::min(level, static_cast<double>(std::numeric_limits<std::int32_t>::max())));
}

bool UserHelper::ValidateUsername(std::optional<std::string_view> name, std::string& message) {
    message.clear();
    const std::string_view text = name.value_or(std::string_view());
    if (!matches(usernameForm(), text)) {
        message = kUsernameForm;
        return false;
    }
    // The form check has left only ASCII letters, digits and underscores, so ASCII lower-casing
    // covers each spelling: "AdMin1" becomes "admin1" and is refused.
    if (!matches(reservedFree(), asciiLower(text))) {
        message = kUsernameReserved;
        return false;
    }
    return true;
}

bool UserHelper::ValidateRoomName(std::optional<std::string_view> name) {
    const std::string_view text = name.value_or(std::string_view());
    return matches(roomNameForm(), text) && matches(reservedFree(), asciiLower(text));
}

bool UserHelper::ValidatePassword(std::optional<std::string_view> password, std::string& message) {
    message.clear();
    const std::string_view text = password.value_or(std::string_view());
    if (isBlank(text)) {
        message = kPasswordEmpty;
        return false;
    }
    // Only a to z count; an accented lower-case letter does not meet this rule.
    if (std::none_of(text.begin(), text.end(), [](char c) { return c >= 'a' && c <= 'z'; })) {
        message = kPasswordLower;
        return false;
    }
    // Measured in code points, not bytes, so accented letters don't use up the limit faster; 6 and
    // 30 are both accepted.
    const std::size_t length = characters(text);
    if (length < 6 || length > 30) {
        message = kPasswordLength;
        return false;
    }
    return true;
}

}  // namespace quorva::common
