#pragma once

#include <map>
#include <memory>
#include <string>

#include "common/config/ConfigItems.h"
#include "platform/videocall/ICall.h"
#include "platform/videocall/ICallFactory.h"

namespace quorva::videochat {

// The one call of a stage view: made through the room's relay and signalling
// server, the user key each connection joined with, and its end. A call ended
// from inside its own update() is freed once update() returns. Decides
// nothing about the stage; the view says who sings.
class WebcamCall {
  public:
    // Makes and configures the call, `handler` taking its events; false when
    // the library makes none. The relay password is kept out of the log.
    bool Make(videocall::ICallFactory& factory, const common::ServerConfigItem& server,
              const std::string& userKey, bool conference, const videocall::MediaConfig& media,
              videocall::CallEventHandler handler);
    // Ends a live call and forgets its connections.
    void End();
    // Runs the live call's update.
    void Update();

    bool Live() const { return static_cast<bool>(call_); }
    videocall::ICall* Get() const { return call_.get(); }

    void Accepted(videocall::ConnectionId id, const std::string& userKey) { peers_[id] = userKey; }
    void Ended(videocall::ConnectionId id) { peers_.erase(id); }
    // Whether a connection is the singer's: the own camera (no connection)
    // when this side sends, otherwise one that joined with the singer's key.
    bool FromSinger(videocall::ConnectionId id, bool sending, const std::string& singer) const;

  private:
    std::shared_ptr<videocall::ICall> call_;
    std::shared_ptr<videocall::ICall> retired_;
    videocall::CallHandlerId handlerId_ = 0;
    bool updating_ = false;
    std::map<videocall::ConnectionId, std::string> peers_;
};

}  // namespace quorva::videochat
