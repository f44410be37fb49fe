#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/videocall/CallConfig.h"
#include "platform/videocall/CallTypes.h"

namespace quorva::videocall {

class ICall;
using CallEventHandler = std::function<void(ICall& sender, const CallEvent& event)>;
using CallHandlerId = std::uint64_t;

// One conference call: configure, listen on an address, meet every other
// party there. Events are delivered only inside update(), on the calling
// (main) thread; after dispose() there are none.
class ICall {
  public:
    virtual ~ICall() = default;

    virtual CallHandlerId addEventHandler(CallEventHandler handler) = 0;
    virtual void removeEventHandler(CallHandlerId id) = 0;

    // Reports configuration complete or configuration failed from update().
    virtual void configure(const MediaConfig& config) = 0;
    // Joins the address; waiting for incoming call, or listening failed.
    virtual void listen(const std::string& address) = 0;
    virtual void update() = 0;

    // Playback volume of one connection, 0 to 1.
    virtual void setVolume(double volume, ConnectionId connection) = 0;
    virtual void setMute(bool mute) = 0;
    virtual bool isMute() const = 0;
    virtual bool hasAudioTrack(ConnectionId connection) const = 0;
    virtual bool hasVideoTrack(ConnectionId connection) const = 0;

    // Returns once camera, encoders and sockets are released; idempotent.
    virtual void dispose() = 0;
};

}  // namespace quorva::videocall
