#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/context/DataItems.h"
#include "common/models/IMainUserModel.h"
#include "protocol/shared/AccountItems.h"
#include "protocol/shared/RequestBuilder.h"
#include "protocol/shared/Response.h"
#include "protocol/shared/UserItem.h"

namespace quorva::social {

// What the friends handlers share: the requests' routing keys, the fixed
// texts of replies that cannot be used, and the check that an item pairs
// the signed-in player with another user.
struct FriendRequest {
    static constexpr std::string_view MODULE_KEY = "FriendModule";
    static constexpr std::string_view UNREADABLE = "The server's answer could not be read.";
    static constexpr std::string_view NOT_OURS = "The server's answer names other players.";

    // The builder with key 0 (the byte 1) and key 42 set.
    static protocol::RequestBuilder start(protocol::ClientOperationCode code);
    static std::string debugText(const protocol::Response& reply);
    static std::string myKey(const std::shared_ptr<common::IMainUserModel>& me);
    // Exactly one side is the player and the other names someone.
    static bool pairsMe(const protocol::FriendItem& item, const std::string& myKey);
    // Both keys given and different, one of them the player's.
    static bool pairsMe(const std::string& a, const std::string& b, const std::string& myKey);
    // An error item carrying only its text.
    static common::MessageItem message(std::string_view text);
    // The red toast's text, the given text escaped inside it.
    static std::string red(std::string_view text);
    // All numbers at least 0 and the page within the page count.
    static bool pagingFits(const std::optional<protocol::PagingItem>& paging);
    // The FriendItem list under 35: null entries and entries that do not pair
    // the player with another user are skipped with a log line; none when the
    // parameter is absent or not such a list.
    static std::optional<std::vector<protocol::FriendItem>> readFriends(
        const protocol::Response& reply, const std::string& myKey, std::string_view who);
};

}  // namespace quorva::social
