#pragma once

#include "platform/net/StatusCode.h"

#include <string>

namespace quorva::net {

struct OperationResponse;
struct EventData;

// Receives everything a client peer reports; called only from inside
// ClientPeer::service().
class PeerListener {
  public:
    virtual ~PeerListener() = default;
    virtual void debugReturn(DebugLevel level, const std::string& message) = 0;
    virtual void onOperationResponse(const OperationResponse& response) = 0;
    virtual void onStatusChanged(StatusCode status) = 0;
    virtual void onEvent(const EventData& event) = 0;
};

}  // namespace quorva::net
