/*
 * Runs one friendship operation for subclasses that supply its code, log name and success call.
 * Execute serves both directions: it checks a response step by step, or turns a local event into a
 * request. Each failed check calls Error and returns, so succeed is reached only after every check
 * that applies.
 */
#include "social/friends/handlers/FriendshipHandler.h"

#include <string>

#include "platform/log/Log.h"
#include "platform/net/Value.h"
#include "protocol/shared/MessageValues.h"
#include "social/friends/handlers/FriendRequest.h"

namespace quorva::social {
namespace {

using Key = protocol::ParameterKey;

common::MessageItem message(std::string_view text) {
    return FriendRequest::message(text);
}

}  // namespace

void FriendshipHandler::Execute() {
    if (const auto* reply = response()) {
        log::info(std::string(name()) +
                  " response ReturnCode:: " + std::to_string(reply->ReturnCode()));
        if (reply->ReturnCode() != protocol::RETURN_OK) {
            SM->Error(message(FriendRequest::debugText(*reply)));
            return;
        }
        // This comes before the payload is read, because an operation without a user has no item
        // to parse; its succeed gets a default item that carries no data.
        if (!takesUser()) {
            succeed(protocol::FriendItem{});
            return;
        }
        std::string error;
        const auto item = protocol::readJson<protocol::FriendItem>(*reply, Key::Payload, &error);
        if (!item) {
            log::error(std::string(name()) + ":: unreadable friendship " + error);
            SM->Error(message(FriendRequest::UNREADABLE));
            return;
        }
        // With no known player key pairsMe is false, so even a readable item ends in Error.
        if (!FriendRequest::pairsMe(*item, FriendRequest::myKey(MainUserModel))) {
            log::error(std::string(name()) + ":: dropped a friendship of other players");
            SM->Error(message(FriendRequest::NOT_OURS));
            return;
        }
        succeed(*item);
        return;
    }
    if (serverEvent() != nullptr) {
        return;
    }
    auto request = FriendRequest::start(code());
    if (takesUser()) {
        const auto* key = event().dataAs<std::string>();
        // No reply will follow when nothing is sent, so the machine is told of the failure here.
        if (key == nullptr || key->empty()) {
            log::error(std::string(name()) + ":: no user key; nothing sent");
            SM->Error(message(FriendRequest::UNREADABLE));
            return;
        }
        request.put(Key::UserKey, net::Value(*key));
    }
    log::info(std::string(name()) + ":: request");
    send(request.build());
}

}  // namespace quorva::social
