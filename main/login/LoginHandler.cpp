/*
 * Handles both halves of the login. Without a response Execute sends the shared login item; with
 * one it writes the outcome into that same item and fires the trigger for the next state. Results
 * are stored before the trigger is fired, because whatever reacts to the new state reads them from
 * the login item and the user model. Only a reply with code 0 and a readable user ends in
 * state_login_success.
 */
#include "main/login/LoginHandler.h"

#include <array>
#include <utility>

#include "common/config/ConfigItem.h"
#include "common/validation/UserHelper.h"
#include "platform/log/Log.h"
#include "protocol/shared/MessageValues.h"
#include "protocol/shared/RequestBuilder.h"

namespace quorva::main {

namespace {

using common::RuntimePlatform;
using protocol::RuntimePlatformCode;

// The engine's numbers of the platforms the client runs on.
constexpr std::array<std::pair<RuntimePlatform, RuntimePlatformCode>, 7> kPlatformCodes{{
    {RuntimePlatform::IPhonePlayer, RuntimePlatformCode::IPhonePlayer},
    {RuntimePlatform::Android, RuntimePlatformCode::Android},
    {RuntimePlatform::WebGLPlayer, RuntimePlatformCode::WebGLPlayer},
    {RuntimePlatform::OSXPlayer, RuntimePlatformCode::OSXPlayer},
    {RuntimePlatform::WindowsPlayer, RuntimePlatformCode::WindowsPlayer},
    {RuntimePlatform::LinuxPlayer, RuntimePlatformCode::LinuxPlayer},
    {RuntimePlatform::Editor, RuntimePlatformCode::LinuxEditor},
}};

// A linear search of the seven pairs. The editor is reported as LinuxEditor whatever system it
// runs on, and a platform not in the table counts as LinuxPlayer.
RuntimePlatformCode platformCode(RuntimePlatform platform) {
    for (const auto& [from, to] : kPlatformCodes) {
        if (from == platform) {
            return to;
        }
    }
    return RuntimePlatformCode::LinuxPlayer;
}

constexpr const char* kUnreadableUser =
    "The server's answer to the login could not be read. Please try again later.";

// Turns an absent text into an empty one, so that log lines can be joined without a test.
std::string textOf(const json::Text& text) {
    return text.value_or(std::string());
}

}  // namespace

void LoginHandler::inject(ioc::Injector& injector) {
    ServiceHandler::inject(injector);
    sm = injector.get<common::IMainStateMachine>();
    mainUser = injector.get<common::IMainUserModel>();
    LoginItem = injector.get<protocol::LoginItem>();
    SocialService = injector.get<ISocialLoginService>();
}

// The same handler class serves request and reply; the presence of a response tells them apart.
void LoginHandler::Execute() {
    if (const auto* reply = response()) {
        this->reply(*reply);
    } else {
        request();
    }
}

void LoginHandler::request() {
    // Both credentials are made known to the log before the first line of this request is written.
    log::addSecret(textOf(LoginItem->Password));
    log::addSecret(textOf(LoginItem->AccessToken));
    log::info("LoginHandler::Execute request " + textOf(LoginItem->UserName) + " provider " +
              std::to_string(static_cast<int>(LoginItem->Provider)));
    // Fired before the send, so the machine is already waiting when the answer comes.
    // LoginReplyDeadline acts only in login_waiting.
    sm->StateFire(common::MainTrigger::state_login_waiting);
    LoginItem->BuildVersion = common::ConfigItem::BuildVersion();
    LoginItem->Platform = platformCode(common::currentPlatform());
    LoginItem->ClientKey = common::ConfigItem::ClientKey();
    send(protocol::RequestBuilder(protocol::ClientOperationCode::Login)
             .serverType(protocol::ServerTypeCode::Proxy)
             .putJson(protocol::ParameterKey::LoginItem, *LoginItem)
             .build());
}

void LoginHandler::reply(const protocol::Response& response) {
    const std::int16_t code = response.ReturnCode();
    log::info("LoginHandler::Execute reply " + response.DebugMessage().value_or("") + " " +
              std::to_string(code));
    LoginItem->ReturnCode = code;
    LoginItem->DebugMessage = response.DebugMessage().value_or("");
    // A refusal also ends automatic reconnecting. Code 6 from a Facebook login first logs out of
    // the social service and then fires state_login_error; code 10 fires state_update_username,
    // where the player picks a name; any other non-zero code goes straight to state_login_error.
    if (code != 0) {
        LoginItem->IsAutoReconnect = false;
        if (code == 6 && LoginItem->Provider == protocol::SocialProviderCode::Facebook) {
            SocialService->Logout();
        }
        sm->StateFire(code == 10 ? common::MainTrigger::state_update_username
                                 : common::MainTrigger::state_login_error);
        return;
    }
    std::string error;
    auto user =
        protocol::readJson<protocol::UserItem>(response, protocol::ParameterKey::UserItem, &error);
    if (!user) {
        // Signed in but unreadable: refused, so the player is never left waiting.
        log::error("LoginHandler::Execute the reply holds no signed-in user: " + error);
        LoginItem->IsAutoReconnect = false;
        // Replaces the server's text, since this one is for the player; the parse error goes to
        // the log only. ReturnCode stays 0 in this case, so the code alone does not tell that the
        // login failed.
        LoginItem->DebugMessage = kUnreadableUser;
        sm->StateFire(common::MainTrigger::state_login_error);
        return;
    }
    // Allowed only now, with the user read; both failure paths above set it to false.
    LoginItem->IsAutoReconnect = true;
    auto item = std::make_shared<protocol::UserItem>(std::move(*user));
    // The model gets the user before state_login_success is fired, so commands of that state find
    // the new user there.
    mainUser->UserItem(item);
    // The bank item may be absent, and the log then shows 0 coins.
    const auto coins = item->BankItem ? std::to_string(item->BankItem->Coin) : std::string("0");
    log::info("LoginHandler::Execute " + textOf(item->UserName) + " isLogin " +
              (item->isLogin ? "True" : "False") + " coins " + coins);
    log::info(std::string("LoginHandler::Execute ") +
              (common::UserHelper::isAdmin(*item) ? "admin" : "") +
              (common::UserHelper::isUser(*item) ? "user" : ""));
    sm->StateFire(common::MainTrigger::state_login_success);
}

}  // namespace quorva::main
