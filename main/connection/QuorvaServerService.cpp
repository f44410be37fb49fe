/*
 * Owns the peer to the game server and routes what it reports. Requests are queued through
 * SendMessage and go out with the next service call in Update, or sooner through Flush; unsent_
 * tells whether a flush has work to do. While being serviced, the peer calls back into the
 * listener methods, which wrap replies and events as protocol messages and pick a context from
 * their routing parameters. A handler run that way may send or even reconnect, so Update settles
 * its own state before it services the peer.
 */
#include "main/connection/QuorvaServerService.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "main/connection/CodeNames.h"
#include "platform/engine/SteadyClock.h"
#include "platform/log/Log.h"
#include "platform/net/Dump.h"
#include "protocol/shared/Event.h"
#include "protocol/shared/MessageValues.h"
#include "protocol/shared/ParameterKey.h"
#include "protocol/shared/Request.h"

namespace quorva::main {
namespace {

using net::StatusCode;
using protocol::ParameterKey;

constexpr std::uint32_t kPingIntervalMs = 3000;
constexpr std::int16_t kReturnCodeToRoomList = 4;
constexpr const char* kRoomListModule = "RoomListModule";
constexpr const char* kMainModule = "MainModule";
constexpr const char* kMainRouteId = "1";
// Plain modules whose return-code-4 replies are their own while they live.
constexpr std::string_view kKeepsReturnCodeFour[] = {"RegisterModule", "UsersModule"};

// One row of the table that turns a peer status into a state machine trigger. The reason stays
// null for statuses that are not the loss of a running connection.
struct StatusTrigger {
    StatusCode status;
    common::MainTrigger trigger;
    // What the disconnected screen says when the server gave no text of its own.
    const char* reason = nullptr;
};

// Statuses not listed fire nothing (warnings, send errors, failed
// encryption, security exceptions).
constexpr StatusTrigger kStatusTriggers[] = {
    {StatusCode::ConnectFailed, common::MainTrigger::state_connect_fail},
    {StatusCode::ReceiveFailed, common::MainTrigger::state_connect_fail},
    {StatusCode::Connected, common::MainTrigger::state_connect_success},
    {StatusCode::EncryptionEstablished, common::MainTrigger::state_connect_success},
    {StatusCode::Disconnected, common::MainTrigger::state_disconnected,
     "The connection to the game server was closed."},
    {StatusCode::ConnectionException, common::MainTrigger::state_disconnected,
     "The connection to the game server broke off."},
    {StatusCode::TimedOut, common::MainTrigger::state_disconnected,
     "The game server stopped answering."},
    {StatusCode::DisconnectedByServer, common::MainTrigger::state_disconnected,
     "The game server ended the connection."},
    {StatusCode::DisconnectedByServerUserLimit, common::MainTrigger::state_disconnected,
     "The game server is full. Please try again later."},
    {StatusCode::DisconnectedByServerLogic, common::MainTrigger::state_disconnected,
     "The game server ended the session."},
};

// The order is the priority: the first key with a non-empty text wins. ModuleName has to stay
// first, because onOperationResponse redirects a reply by setting that key alone.
constexpr std::array<ParameterKey, 4> kRoutingKeys{ParameterKey::ModuleName, ParameterKey::RoomId,
                                                   ParameterKey::ReplyModule,
                                                   ParameterKey::ServerType};

std::string text(std::optional<std::int32_t> number) {
    return number ? std::to_string(*number) : std::string();
}

// A false result also means that the id holds a value; the callers dereference it on the strength
// of that. "MainModule" is not a main route and is looked up in the context registry.
bool isMainRoute(const std::optional<std::string>& id) {
    return !id || *id == kMainRouteId;
}

}  // namespace

void QuorvaServerService::inject(ioc::Injector& injector) {
    dispatcher_ = injector.get<ioc::EventDispatcher>();
    mStateMachine = injector.get<common::IMainStateMachine>();
    contextModel = injector.get<common::IContextModel>();
    moduleModel = injector.tryGet<common::IModuleModel>();
    clock_ = injector.tryGet<engine::IClock>();
    if (!clock_) {
        clock_ = std::make_shared<engine::SteadyClock>();
    }
    // May be missing; the loss reasons in the status table are then not stored.
    loginItem_ = injector.tryGet<protocol::LoginItem>();
    peerFactory_ = injector.tryGet<IServerPeerFactory>();
    if (!peerFactory_) {
        peerFactory_ = std::make_shared<ClientPeerFactory>();
    }
}

void QuorvaServerService::ConnectToServer(const std::string& ip, const std::string& servername) {
    log::info("ConnectToServer ::" + ip);
    if (peer_) {
        // The old peer is serviced no more, so its own disconnect status
        // never arrives.
        peer_->disconnect();
        peer_.reset();
    }
    // Covers a connect made before inject() has supplied a factory.
    if (!peerFactory_) {
        peerFactory_ = std::make_shared<ClientPeerFactory>();
    }
    // Cleared ahead of the new attempt, so that ConnectRefusal() does not report the refusal of an
    // earlier one.
    lastError_.clear();
    refusal_.clear();
    peer_ = peerFactory_->create(*this);
    peer_->setPingInterval(kPingIntervalMs);
    peer_->connect(ip, servername);
}

// The peer is kept, unlike in ConnectToServer: Update goes on servicing it, and so its disconnect
// status can still arrive.
void QuorvaServerService::Disconnect() {
    if (peer_) {
        peer_->disconnect();
    }
}

void QuorvaServerService::SendMessage(const protocol::IMessage* message) {
    // Only requests can be sent. The cast gives null for a null pointer and for other message
    // types, and the call then does nothing.
    const auto* request = dynamic_cast<const protocol::Request*>(message);
    if (request == nullptr) {
        return;
    }
    const auto& parameters = *request->Parameters();
    const auto subCode = protocol::readSubCode(parameters);
    if (log::enabled()) {
        log::info("Request Code::" + std::to_string(request->Code()) + " (" +
                  std::string(CodeNames::operation(request->Code(), subCode)) +
                  ") Subcode::" + text(subCode));
    }
    if (!peer_) {
        log::warning("QuorvaServerService::SendMessage no connection, request " +
                     std::to_string(request->Code()) + " dropped");
        return;
    }
    peer_->sendOperationRequest(request->Code(), parameters, true);
    // Tells Flush that something is waiting; without it the next Flush would skip the peer.
    unsent_ = true;
}

void QuorvaServerService::Flush() {
    if (peer_ && unsent_) {
        // Reset before the call, so a request queued while flushing would still count as unsent.
        unsent_ = false;
        peer_->flush();
    }
}

void QuorvaServerService::Update() {
    if (!peer_) {
        return;
    }
    const std::int32_t now = clock_->tickCount();
    // Subtracting as unsigned keeps the result right when the tick count wraps: from 2147483600 to
    // -2147483600 gives 96 ms, where signed arithmetic would overflow.
    const auto elapsed = static_cast<std::int32_t>(
        static_cast<std::uint32_t>(now) - static_cast<std::uint32_t>(msTimestampOfLastServiceCall));
    // A timestamp of 0 means never serviced, so the first call goes through at once. After that,
    // 500 ms elapsed is still too early and 501 is enough.
    if (msTimestampOfLastServiceCall != 0 && elapsed <= msDeltaForServiceCalls) {
        return;
    }
    msTimestampOfLastServiceCall = now;
    // Must stay ahead of service(): handlers run inside that call, and a request they queue sets
    // the flag again, which a later reset would lose.
    unsent_ = false;  // the service call sends them
    // A handler may reconnect from inside the call; the serviced peer lives
    // until the call returns.
    const auto serviced = peer_;
    serviced->service();
}

// Tells the caller how long it may wait before Update has work to do; no value means there is no
// peer to service.
std::optional<int> QuorvaServerService::msUntilService() const {
    if (!peer_) {
        return std::nullopt;
    }
    if (msTimestampOfLastServiceCall == 0) {
        return 0;
    }
    const auto elapsed =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(clock_->tickCount()) -
                                  static_cast<std::uint32_t>(msTimestampOfLastServiceCall));
    // The extra 1 matches Update, which still returns at exactly 500 ms: 200 ms after the last
    // call this gives 301, and from 501 ms on it gives 0.
    return std::max(0, msDeltaForServiceCalls + 1 - elapsed);
}

void QuorvaServerService::debugReturn(net::DebugLevel level, const std::string& message) {
    log::info("DebugReturn:: " + std::string(net::debugLevelName(level)) + " " + message);
    // Only error lines are remembered, so the reply dumps that onOperationResponse sends through
    // here at Info level do not overwrite the last error.
    if (level == net::DebugLevel::Error) {
        lastError_ = message;
    }
}

void QuorvaServerService::onStatusChanged(net::StatusCode status) {
    log::info("QuorvaServerService::OnStatusChanged:: status code:: " +
              std::string(net::statusName(status)) + "  ");
    // The status carries no text of its own, so the cause is taken from the last error line the
    // peer reported. No row of the table matches this status, hence no trigger fires; the cause is
    // read through ConnectRefusal().
    if (status == StatusCode::SecurityExceptionOnConnect) {
        refusal_ = lastError_.empty() ? std::string("the server's key was refused") : lastError_;
        log::error("QuorvaServerService:: connect refused: " + refusal_);
    }
    for (const auto& row : kStatusTriggers) {
        if (row.status == status) {
            // Text already in the login item is kept; the general reason only fills an empty
            // place. It is stored before the trigger fires, so that whatever the state change
            // starts can already read it.
            if (row.reason && loginItem_ && loginItem_->DebugMessage.value_or("").empty()) {
                loginItem_->DebugMessage = std::string(row.reason);
            }
            if (mStateMachine) {
                mStateMachine->StateFire(row.trigger);
            }
            return;
        }
    }
}

// With an empty ModuleName and a RoomId of "17" the result is "17"; with none of the keys filled
// there is no id, which callers treat as the main route.
std::optional<std::string> QuorvaServerService::convertToContextId(
    const net::ParameterTable& parameters) {
    for (const auto routingKey : kRoutingKeys) {
        // An empty text names no context: it counts as absent.
        auto id = protocol::readText(parameters, static_cast<std::uint8_t>(routingKey));
        if (id && !id->empty()) {
            return id;
        }
    }
    return std::nullopt;
}

std::optional<std::int32_t> QuorvaServerService::convertToSubcode(
    const net::ParameterTable& parameters) {
    return protocol::readSubCode(parameters);
}

// Main-route replies are dispatched and done with first, so the return code 4 redirect further
// down never touches them. Other replies are logged under their original context, redirected if
// need be, and then passed to fowardResponse.
void QuorvaServerService::onOperationResponse(const net::OperationResponse& reply) {
    // The dump masks secret values; it is built only when the log writes it.
    if (log::enabled()) {
        debugReturn(net::DebugLevel::Info, net::toText(reply));
    }
    auto& parameters = *reply.parameters;
    const auto contextId = convertToContextId(parameters);
    if (isMainRoute(contextId)) {
        // The main context's response is built without a sub-code, even if the reply carried one.
        // onEvent differs here: it passes the sub-code on.
        const protocol::Response response(reply.code, std::nullopt, reply.parameters,
                                          reply.debugMessage, reply.returnCode);
        if (log::enabled()) {
            log::warning("Response Handle By Main Module contextId :: " + contextId.value_or("") +
                         " Code:: " + std::to_string(reply.code));
        }
        if (dispatcher_) {
            dispatcher_->dispatch(std::int32_t{reply.code}, response);
        }
        return;
    }
    const auto subCode = convertToSubcode(parameters);
    const protocol::Response response(reply.code, subCode, reply.parameters, reply.debugMessage,
                                      reply.returnCode);
    if (log::enabled()) {
        log::warning("Response Handle By Sub Module contextId :: " + *contextId +
                     " Code:: " + std::to_string(reply.code) + " (" +
                     std::string(CodeNames::operation(reply.code, subCode)) +
                     ") SubCode:: " + text(subCode));
    }
    // "MainModule" keeps its reply whether or not such a context exists; the listed modules keep
    // theirs only while their context is registered. So a code 4 reply for "UsersModule" stays
    // there while that module lives and goes to "RoomListModule" once it is gone.
    const bool keepsItsReply =
        *contextId == kMainModule ||
        (std::find(std::begin(kKeepsReturnCodeFour), std::end(kKeepsReturnCodeFour), *contextId) !=
             std::end(kKeepsReturnCodeFour) &&
         contextModel && contextModel->Context(*contextId) != nullptr);
    // The redirect is written into the reply's parameters, where fowardResponse looks up the
    // context again. A code 4 reply for room "17" gets ModuleName "RoomListModule", which outranks
    // the RoomId still in the table.
    if (reply.returnCode == kReturnCodeToRoomList && !keepsItsReply) {
        parameters.set(static_cast<std::uint8_t>(ParameterKey::ModuleName),
                       net::Value(kRoomListModule));
    }
    fowardResponse(response);
}

void QuorvaServerService::fowardResponse(const protocol::Response& response) {
    // The id is worked out afresh and not handed in, since the caller may just have changed
    // ModuleName.
    const auto contextId = convertToContextId(*response.Parameters()).value_or("");
    const auto code = std::to_string(response.Code());
    if (log::enabled()) {
        log::warning("---------fowardResponse: contextId:: " + contextId + " Code::" + code);
    }
    auto* target = contextModel ? contextModel->Context(contextId) : nullptr;
    if (target == nullptr) {
        loadContext(response.SubCode(), contextId);
        return;
    }
    if (log::enabled()) {
        log::warning("---------fowardResponse: contextId::1 " + contextId +
                     " response.Code::" + code);
    }
    target->Dispatcher().dispatch(std::int32_t{response.Code()}, response);
}

void QuorvaServerService::loadContext(std::optional<std::int32_t> subCode,
                                      const std::string& contextId) {
    // The module code is the low byte of the sub-code.
    const std::uint8_t moduleCode = subCode ? static_cast<std::uint8_t>(*subCode & 0xff) : 0;
    // Left empty without a sub-code, so the log can tell a missing one from a module code of 0.
    const std::string codeText = subCode ? std::to_string(moduleCode) : std::string();
    log::info("++++++++-loadContext: moduleCode: " + codeText + " contextId:: " + contextId);
    if (!subCode || !moduleModel) {
        return;
    }
    const auto item = moduleModel->GetModuleByCode(moduleCode);
    if (!item) {
        return;
    }
    log::info("++++++++-loadContext: moduleCode: " + codeText + " contextId:: " + contextId + " " +
              std::to_string(item->Type) + " ModuleType.Module::Module");
    if (item->Type == 0) {
        log::info("++++++++loadContext: moduleCode: " + codeText + " contextId:: " + contextId);
    }
}

// Events follow the same main-or-context split as replies, but carry no return code and are
// therefore never redirected.
void QuorvaServerService::onEvent(const net::EventData& data) {
    const auto& parameters = *data.parameters;
    const auto contextId = convertToContextId(parameters);
    const auto subCode = convertToSubcode(parameters);
    const protocol::Event event(data.code, subCode, data.parameters);
    const auto code = std::to_string(data.code);
    if (isMainRoute(contextId)) {
        if (log::enabled()) {
            log::warning("Event Main contextId :: " + contextId.value_or("") + " Code:: " + code +
                         " SubCode:: " + text(subCode));
        }
        if (dispatcher_) {
            dispatcher_->dispatch(std::int32_t{data.code}, event);
        }
        return;
    }
    if (log::enabled()) {
        log::warning("Event contextId :: " + *contextId + " Code:: " + code + " (" +
                     std::string(CodeNames::event(data.code, subCode)) +
                     ")  SubCode:: " + text(subCode));
    }
    fowardEvent(event);
}

// An event whose context is not registered is ignored here, with no further log line.
void QuorvaServerService::fowardEvent(const protocol::Event& event) {
    const auto contextId = convertToContextId(*event.Parameters()).value_or("");
    if (auto* target = contextModel ? contextModel->Context(contextId) : nullptr) {
        target->Dispatcher().dispatch(std::int32_t{event.Code()}, event);
    }
}

}  // namespace quorva::main
