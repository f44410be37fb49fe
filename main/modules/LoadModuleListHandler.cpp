/*
 * Serves both directions of one operation: Execute sends the request when it runs without a
 * response and handles the reply when there is one. A refused reply stores the server's message
 * and fires state_disconnected; an accepted one adds the enabled modules to the model and fires
 * state_login, even when no module could be read.
 */
#include "main/modules/LoadModuleListHandler.h"

#include "platform/json/Json.h"
#include "platform/log/Log.h"
#include "platform/net/Value.h"
#include "protocol/shared/MessageValues.h"
#include "protocol/shared/RequestBuilder.h"
#include "protocol/shared/ServerCodes.h"

namespace quorva::main {
namespace {

const std::string& textOf(const json::Text& text) {
    static const std::string empty;
    return text ? *text : empty;
}

}  // namespace

void LoadModuleListHandler::inject(ioc::Injector& injector) {
    common::ServiceHandler::inject(injector);
    sm = injector.get<common::IMainStateMachine>();
    loginItem = injector.get<protocol::LoginItem>();
    moduleModel = injector.get<common::IModuleModel>();
}

void LoadModuleListHandler::Execute() {
    log::info("LoadModuleListHandler : " + fsm::describe(sm->States().state()));
    if (const auto* r = response()) {
        reply(*r);
    } else {
        request();
    }
}

void LoadModuleListHandler::request() {
    log::info(" -LoadModuleListHandler::");
    send(protocol::RequestBuilder(protocol::ClientOperationCode::Config)
             .serverType(protocol::ServerTypeCode::Proxy)
             .put(protocol::ParameterKey::ModuleName, net::Value(std::string("MainModule")))
             .build());
}

void LoadModuleListHandler::reply(const protocol::Response& response) {
    const std::string debug = response.DebugMessage().value_or("");
    const std::string code = std::to_string(response.ReturnCode());
    log::info(" -LoadModuleListHandler::DebugMessage::" + debug + " ReturnCode::" + code);
    if (response.ReturnCode() != protocol::RETURN_OK) {
        // Stored before the trigger fires, so that whatever reacts to the disconnected state can
        // already read the message from the shared login item.
        loginItem->DebugMessage = response.DebugMessage();
        sm->StateFire(common::MainTrigger::state_disconnected);
        return;
    }
    const auto text = protocol::readText(response, protocol::ParameterKey::ModuleList);
    log::info(" -LoadModuleListHandler::DebugMessage::" + debug + " ReturnCode::" + code +
              " json::" + text.value_or(""));
    std::string why;
    auto list = text ? json::decode<json::List<protocol::ModuleItem>>(*text, &why)
                     : std::optional<json::List<protocol::ModuleItem>>();
    // Only text that is present but fails to decode is logged as an error; a reply without the
    // parameter passes quietly.
    if (text && !list) {
        log::error(" -LoadModuleListHandler:: the module list does not read: " + why);
    }
    // The outer optional tells whether the text decoded, the inner one whether it held a list and
    // not null; both must hold before the double dereference below.
    if (list && *list) {
        for (auto& item : **list) {
            log::info(" -LoadModuleListHandler::DebugMessage::Loop::" + textOf(item.Name) + " " +
                      textOf(item.Key));
            // Disabled entries are dropped here, so the model's lookups need no check of their
            // own. The move comes after the logging, as the item's texts are gone afterwards.
            if (item.IsEnable) {
                moduleModel->ADD(std::move(item));
            }
        }
    }
    // Fired after the loop, so the login state starts with the model already filled.
    sm->StateFire(common::MainTrigger::state_login);
}

}  // namespace quorva::main
