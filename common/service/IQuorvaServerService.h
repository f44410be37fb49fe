#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/ioc/EventDispatcher.h"
#include "protocol/shared/IMessage.h"

namespace quorva::common {

// The one game-server connection every context sends through. Replies and
// events are routed to the dispatcher of the context they name, else to the
// main context's dispatcher.
class IQuorvaServerService {
  public:
    virtual ~IQuorvaServerService() = default;

    // The main context's dispatcher.
    virtual std::shared_ptr<ioc::EventDispatcher> dispatcher() const = 0;
    virtual void dispatcher(std::shared_ptr<ioc::EventDispatcher> dispatcher) = 0;

    // `ip` is "host:port"; `servername` the application name on the server.
    // The outcome arrives later as a connection-status trigger.
    virtual void ConnectToServer(const std::string& ip, const std::string& servername) = 0;
    virtual void Disconnect() = 0;
    // Sends a Request as a reliable operation request; anything else, and
    // none, is ignored.
    virtual void SendMessage(const protocol::IMessage* message) = 0;
    // The per-frame pump.
    virtual void Update() = 0;
    // Milliseconds until Update will next service the connection (0: the next one does); none
    // while there is no connection. A frame loop that waits for input keeps the cadence by it.
    virtual std::optional<int> msUntilService() const { return std::nullopt; }
    // Called at the end of every frame: requests made during the frame leave
    // now instead of at the next service call.
    virtual void Flush() {}
    // Why the last connect was refused before anything was sent (the server's
    // key is not pinned); empty otherwise.
    virtual std::string ConnectRefusal() const { return {}; }
};

}  // namespace quorva::common
