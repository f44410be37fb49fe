/*
 * Sends a registration as JSON and judges its reply. A success needs both the OK code and a user
 * that can be read from the payload; the other replies reach the machine as an error with a text
 * to show. The request side works on a copy of the form's item and registers the secrets with the
 * log before it writes or sends anything.
 */
#include "account/register/RegisterHandler.h"

#include <string>

#include "account/register/RegisterRequest.h"
#include "platform/json/Json.h"
#include "platform/log/Log.h"
#include "platform/net/Value.h"
#include "protocol/shared/MessageValues.h"
#include "protocol/shared/ServerCodes.h"

namespace quorva::account {
namespace {

using Key = protocol::ParameterKey;

constexpr std::string_view kUnreadable = "Registration failed, try again.";

// Ignores surrounding white space: for " null\n", first is 1 and last is 4, so the four characters
// "null" are compared. Empty or blank text gives false.
bool isJsonNull(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    const auto last = text.find_last_not_of(" \t\r\n");
    return first != std::string_view::npos && text.substr(first, last - first + 1) == "null";
}

}  // namespace

void RegisterHandler::Execute() {
    if (const auto* reply = response()) {
        log::info("RegisterHandler response ReturnCode:: " + std::to_string(reply->ReturnCode()));
        if (reply->ReturnCode() != protocol::RETURN_OK) {
            SM->RegisterUserError(RegisterRequest::debugText(*reply));
            return;
        }
        const auto text = protocol::readText(*reply, Key::Payload);
        std::string error;
        // A literal null counts as no user and skips the parse, which leaves error empty.
        auto user = text && !isJsonNull(*text)
                        ? protocol::readJson<protocol::UserItem>(*reply, Key::Payload, &error)
                        : std::nullopt;
        if (!user) {
            log::error("RegisterHandler:: no readable user in the reply " + error);
            SM->RegisterUserError(std::string(kUnreadable));
            return;
        }
        SM->RegisterUserSuccess(*user);
        return;
    }
    if (serverEvent() != nullptr) {
        return;
    }
    const auto* item = event().dataAs<protocol::RegisterItem>();
    // Unlike a missing address in the other handlers, a missing item has no empty substitute.
    if (item == nullptr) {
        log::error("RegisterHandler:: no RegisterItem; nothing sent");
        return;
    }
    // Copied so that clearing the confirmation leaves the event's item unchanged.
    protocol::RegisterItem sent = *item;
    sent.ConfirmPassword.reset();
    const std::string body = json::write(sent);
    if (sent.Password && !sent.Password->empty()) {
        log::addSecret(*sent.Password);
    }
    // The body contains the password too, so it is registered as a whole.
    log::addSecret(body);
    log::info("RegisterHandler:: request " + sent.UserName.value_or(std::string()));
    send(RegisterRequest::start(protocol::ClientOperationCode::RegisterUser)
             .put(Key::Payload, net::Value(body))
             .build());
}

}  // namespace quorva::account
