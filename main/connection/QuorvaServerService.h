#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "common/context/IContextModel.h"
#include "common/context/IModuleModel.h"
#include "common/crosscontext/IMainStateMachine.h"
#include "common/service/IQuorvaServerService.h"
#include "main/connection/IServerPeer.h"
#include "platform/engine/IClock.h"
#include "platform/ioc/Injector.h"
#include "protocol/shared/AccountItems.h"
#include "protocol/shared/Event.h"
#include "protocol/shared/Response.h"

namespace quorva::main {

// The one connection to the game servers. It services the peer at most once
// per 500 ms from the per-frame pump; every reply, event and status change
// arrives inside that call. Replies and events go to the context named by
// their parameters 42, 64, 41 or 0 (in that order), or to the main context
// when they name none or "1"; status changes become triggers of the
// application state machine.
class QuorvaServerService : public common::IQuorvaServerService, public net::PeerListener {
  public:
    // Injected: the main context's dispatcher, the state machine, the
    // context registry; when bound, the module list (for log lines), the
    // clock and the peer factory (else the steady clock and UDP peers).
    void inject(ioc::Injector& injector);

    std::shared_ptr<ioc::EventDispatcher> dispatcher() const override { return dispatcher_; }
    void dispatcher(std::shared_ptr<ioc::EventDispatcher> dispatcher) override {
        dispatcher_ = std::move(dispatcher);
    }
    // Disconnects and drops the previous peer, then connects a new one.
    void ConnectToServer(const std::string& ip, const std::string& servername) override;
    void Disconnect() override;
    // Before any connect the request is dropped with a log line.
    void SendMessage(const protocol::IMessage* message) override;
    void Update() override;
    std::optional<int> msUntilService() const override;
    // Puts the requests queued since the last service call on the wire;
    // replies still arrive only in service calls.
    void Flush() override;
    std::string ConnectRefusal() const override { return refusal_; }

    void debugReturn(net::DebugLevel level, const std::string& message) override;
    void onOperationResponse(const net::OperationResponse& response) override;
    void onStatusChanged(net::StatusCode status) override;
    void onEvent(const net::EventData& event) override;

    std::shared_ptr<common::IMainStateMachine> mStateMachine;
    std::shared_ptr<common::IContextModel> contextModel;
    std::shared_ptr<common::IModuleModel> moduleModel;

  private:
    static std::optional<std::string> convertToContextId(const net::ParameterTable& parameters);
    static std::optional<std::int32_t> convertToSubcode(const net::ParameterTable& parameters);
    void fowardResponse(const protocol::Response& response);
    void fowardEvent(const protocol::Event& event);
    void loadContext(std::optional<std::int32_t> subCode, const std::string& contextId);

    std::shared_ptr<ioc::EventDispatcher> dispatcher_;
    std::shared_ptr<engine::IClock> clock_;
    std::shared_ptr<IServerPeerFactory> peerFactory_;
    // Given the reason of a loss of connection the server did not explain.
    std::shared_ptr<protocol::LoginItem> loginItem_;
    std::shared_ptr<IServerPeer> peer_;
    std::int32_t msDeltaForServiceCalls = 500;
    std::int32_t msTimestampOfLastServiceCall = 0;  // 0: never
    bool unsent_ = false;  // a request was queued since the last service or flush
    // The peer's last error line since the connect, and the one that came
    // with a security refusal.
    std::string lastError_;
    std::string refusal_;
};

}  // namespace quorva::main
