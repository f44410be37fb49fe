#pragma once

#include <memory>

#include "common/service/IQuorvaServerService.h"
#include "platform/ioc/Command.h"
#include "platform/ioc/Injector.h"
#include "protocol/shared/Event.h"
#include "protocol/shared/Request.h"
#include "protocol/shared/Response.h"

namespace quorva::common {

// The base of every server handler: one class per operation or event code,
// bound to the code as an integer key. It runs with the request's input when
// a mediator or command dispatches the code, with a protocol::Response when
// the connection routes the reply back, and with a protocol::Event for a
// server event. It keeps nothing between runs.
class ServiceHandler : public ioc::Command {
  public:
    void inject(ioc::Injector& injector);
    void execute() final { Execute(); }

    virtual void Execute() = 0;

    std::shared_ptr<IQuorvaServerService> serverService;

  protected:
    // The reply this run handles, or none on a request or an event.
    const protocol::Response* response() const { return event().dataAs<protocol::Response>(); }
    // The server event this run handles, or none.
    const protocol::Event* serverEvent() const { return event().dataAs<protocol::Event>(); }
    // Hands the request to the connection.
    void send(const protocol::Request& request) const;
};

}  // namespace quorva::common
