/*
 * Pulls single display values out of a user record for the friends screens, so that callers need
 * no checks of their own for absent records or fields.
 */
#include "social/friends/views/FriendUserParts.h"

#include "common/validation/UserHelper.h"
#include "platform/ui/RichText.h"

namespace quorva::social::friend_user {

std::string genderSlug(const protocol::UserItem& user) {
    return user.GenderTypeItem ? user.GenderTypeItem->Slug.value_or("") : std::string();
}

std::string statusSlug(const protocol::UserItem& user) {
    return user.VisibleStatusTypeItem ? user.VisibleStatusTypeItem->Slug.value_or("")
                                      : std::string();
}

std::string avatarUrl(const protocol::UserItem& user) {
    return user.AvatarItem ? user.AvatarItem->AvatarUrl.value_or("") : std::string();
}

std::optional<std::string> achievementUrl(const protocol::UserItem& user) {
    if (!user.BankItem || !user.BankItem->Achievement) {
        return std::nullopt;
    }
    const auto url = user.BankItem->Achievement->Url.value_or("");
    if (url.empty() || url == "null") {
        return std::nullopt;
    }
    return url;
}

std::string markedName(const protocol::UserItem& user) {
    // The name is escaped before the colour tag goes round it: mark-up inside a user name then
    // shows as plain text, while the tag added here still takes effect. Escaping the finished
    // string would disable the tag as well.
    const auto name = ui::escapeRichText(user.UserName.value_or(""));
    if (common::UserHelper::isAdmin(user) || common::UserHelper::isOperator(user)) {
        return "<color=Red>" + name + "</color>";
    }
    return name;
}

}  // namespace quorva::social::friend_user
