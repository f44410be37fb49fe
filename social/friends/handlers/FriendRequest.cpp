/*
 * Builds the common start of the friends requests and checks replies before a handler uses them.
 * Callers add their own parameters to the builder that start returns. readFriends parses the
 * payload and tests each entry with pairsMe against the key that myKey took from the user model,
 * so what it returns always involves the player. No state is kept here; a failure comes back as an
 * empty string, false or nullopt.
 */
#include "social/friends/handlers/FriendRequest.h"

#include "common/crosscontext/FriendItemSuper.h"
#include "common/format/MessageMarkup.h"
#include "platform/log/Log.h"
#include "platform/net/Value.h"
#include "protocol/shared/MessageValues.h"
#include "protocol/shared/ParameterKey.h"
#include "protocol/shared/ServerCodes.h"

namespace quorva::social {

protocol::RequestBuilder FriendRequest::start(protocol::ClientOperationCode code) {
    protocol::RequestBuilder builder(code);
    builder.serverType(protocol::ServerTypeCode::Proxy, protocol::KindWidth::U8)
        .put(protocol::ParameterKey::ModuleName, std::string(MODULE_KEY));
    return builder;
}

std::string FriendRequest::debugText(const protocol::Response& reply) {
    return reply.DebugMessage().value_or(std::string());
}

std::string FriendRequest::myKey(const std::shared_ptr<common::IMainUserModel>& me) {
    // A missing model, user or key all give an empty string, which pairsMe never accepts as the
    // player.
    const auto user = me ? me->UserItem() : nullptr;
    return user && user->UserKey ? *user->UserKey : std::string();
}

bool FriendRequest::pairsMe(const protocol::FriendItem& item, const std::string& myKey) {
    return pairsMe(common::FriendItemSuper::keyOf(item.Sender),
                   common::FriendItemSuper::keyOf(item.Recipient), myKey);
}

bool FriendRequest::pairsMe(const std::string& a, const std::string& b, const std::string& myKey) {
    // For myKey "u1", the pair "u1" and "u2" passes; "u1" with "u1", "u2" with "u3", and a pair
    // with an empty side all fail.
    if (myKey.empty() || a.empty() || b.empty() || a == b) {
        return false;
    }
    return a == myKey || b == myKey;
}

common::MessageItem FriendRequest::message(std::string_view text) {
    common::MessageItem item;
    item.Message = std::string(text);
    return item;
}

std::string FriendRequest::red(std::string_view text) {
    return common::MessageMarkup::Fill("<color=red>{0}</color>", text);
}

bool FriendRequest::pagingFits(const std::optional<protocol::PagingItem>& paging) {
    if (!paging) {
        return true;
    }
    const auto& p = *paging;
    if (p.total < 0 || p.count < 0 || p.per_page < 0 || p.current_page < 0 || p.total_pages < 0) {
        return false;
    }
    // A page count of 0 accepts any page that is not negative, so page 1 of 0 passes; page 2 of 2
    // passes and page 3 of 2 fails.
    return p.total_pages == 0 || p.current_page <= p.total_pages;
}

std::optional<std::vector<protocol::FriendItem>> FriendRequest::readFriends(
    const protocol::Response& reply, const std::string& myKey, std::string_view who) {
    std::string error;
    // The elements are optional so that a null entry can be skipped on its own instead of spoiling
    // the whole list.
    auto list = protocol::readJson<std::vector<std::optional<protocol::FriendItem>>>(
        reply, protocol::ParameterKey::Payload, &error);
    if (!list) {
        log::error(std::string(who) + ":: unreadable friend list " + error);
        return std::nullopt;
    }
    std::vector<protocol::FriendItem> out;
    std::size_t skipped = 0;
    for (auto& item : *list) {
        if (item && pairsMe(*item, myKey)) {
            out.push_back(std::move(*item));
        } else {
            ++skipped;
        }
    }
    if (skipped != 0) {
        log::warning(std::string(who) + ":: skipped " + std::to_string(skipped) +
                     " entries that are empty or name other players");
    }
    // An empty vector still means a readable reply, even when every entry was skipped; only
    // nullopt means unreadable.
    return out;
}

}  // namespace quorva::social
