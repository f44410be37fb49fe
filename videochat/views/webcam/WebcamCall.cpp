/*
 * Owns the library call from creation to disposal and keeps the user key behind each connection.
 * Make fills in the relay and signalling settings, End detaches the handler and disposes the call,
 * and Update runs it while allowing an End from within. FromSinger uses the recorded keys to tell
 * the singer's connection from others.
 */
#include "videochat/views/webcam/WebcamCall.h"

#include "platform/log/Log.h"

namespace quorva::videochat {
namespace {

std::string text(const json::Text& t) {
    return t.value_or(std::string());
}

}  // namespace

bool WebcamCall::Make(videocall::ICallFactory& factory, const common::ServerConfigItem& server,
                      const std::string& userKey, bool conference,
                      const videocall::MediaConfig& media, videocall::CallEventHandler handler) {
    videocall::NetworkConfig network;
    const std::string pass = text(server.TurnPass);
    if (!pass.empty()) {
        log::addSecret(pass);
    }
    network.relays.push_back({"turn:" + text(server.TurnUrl), text(server.TurnUser), pass});
    // The relay speaks WebSocket over TLS only.
    network.signalingUrl = "wss://" + text(server.SignalUrl) + "/" + text(server.SignalAppName);
    network.conference = conference;
    network.userKey = userKey;
    std::unique_ptr<videocall::ICall> call = factory.createCall(network);
    // Neither call_ nor peers_ has been touched yet, so a failure leaves both as they were.
    if (!call) {
        return false;
    }
    call_ = std::shared_ptr<videocall::ICall>(std::move(call));
    peers_.clear();
    // Attached before configure, so an event raised while configuring reaches the handler.
    handlerId_ = call_->addEventHandler(std::move(handler));
    call_->configure(media);
    return true;
}

void WebcamCall::End() {
    if (!call_) {
        return;
    }
    // call_ is emptied first, so Live() is already false for any code that the removal or disposal
    // runs.
    std::shared_ptr<videocall::ICall> call = std::move(call_);
    call_ = nullptr;
    call->removeEventHandler(handlerId_);
    call->dispose();
    if (updating_) {
        retired_ = std::move(call);
    }
    peers_.clear();
}

void WebcamCall::Update() {
    if (!call_) {
        return;
    }
    // A second owner, since a handler may call End during update() and empty call_.
    const std::shared_ptr<videocall::ICall> call = call_;
    updating_ = true;
    call->update();
    updating_ = false;
    retired_ = nullptr;
}

bool WebcamCall::FromSinger(videocall::ConnectionId id, bool sending,
                            const std::string& singer) const {
    if (id == videocall::kInvalidConnection) {
        return sending;
    }
    // An empty singer key matches nothing, not even a connection that joined with an empty key.
    const auto it = peers_.find(id);
    return it != peers_.end() && !singer.empty() && it->second == singer;
}

}  // namespace quorva::videochat
