/*
 * Runs a call in memory by putting events straight into the queues of linked calls. configure()
 * must succeed before listen() can join an address through the network. Each update() first sends
 * frames and then delivers this call's own queue, so a peer sees what was sent to it when its own
 * update() runs. Links are held at both ends, and unlink() removes the two together.
 */
#include "platform/videocall/LoopbackCall.h"

#include <algorithm>

#include "platform/videocall/LoopbackCallNetwork.h"

namespace quorva::videocall {

LoopbackCall::LoopbackCall(std::shared_ptr<LoopbackCallNetwork> network, NetworkConfig config)
    : network_(std::move(network)), config_(std::move(config)) {
    network_->add(*this);
}

LoopbackCall::~LoopbackCall() {
    dispose();
}

CallHandlerId LoopbackCall::addEventHandler(CallEventHandler handler) {
    return handlers_.add(std::move(handler));
}

void LoopbackCall::removeEventHandler(CallHandlerId id) {
    handlers_.remove(id);
}

void LoopbackCall::configure(const MediaConfig& config) {
    if (disposed_) {
        return;
    }
    if (config.maxWidth <= 0 || config.maxHeight <= 0) {
        push(textEvent(CallEventKind::ConfigurationFailed, "no picture size"));
        return;
    }
    media_ = config;
    configured_ = true;
    push(callEvent(CallEventKind::ConfigurationComplete));
}

void LoopbackCall::listen(const std::string& address) {
    // A non-empty address_ marks a call that is already listening, so a second listen() does
    // nothing. A failed one leaves it empty and can be tried again.
    if (disposed_ || !address_.empty()) {
        return;
    }
    const auto failing = network_->failListening_.find(address);
    if (!configured_ || address.empty() || failing != network_->failListening_.end()) {
        push(textEvent(CallEventKind::ListeningFailed, "cannot listen on " + address));
        return;
    }
    address_ = address;
    // Queued before join(), so whatever joining adds to this queue is delivered after it.
    push(callEvent(CallEventKind::WaitForIncomingCall));
    network_->join(*this);
}

void LoopbackCall::update() {
    if (disposed_) {
        return;
    }
    // Sending first lets the call's own frame reach its handlers in this same update().
    sendFrames();
    handlers_.deliver(*this, queue_, disposed_);
}

void LoopbackCall::setVolume(double volume, ConnectionId connection) {
    const auto it = links_.find(connection);
    if (it != links_.end()) {
        it->second.volume = std::clamp(volume, 0.0, 1.0);
    }
}

double LoopbackCall::volume(ConnectionId connection) const {
    const auto it = links_.find(connection);
    return it == links_.end() ? 0.0 : it->second.volume;
}

bool LoopbackCall::hasAudioTrack(ConnectionId connection) const {
    const auto it = links_.find(connection);
    return it != links_.end() && it->second.peer->sendsAudio();
}

bool LoopbackCall::hasVideoTrack(ConnectionId connection) const {
    const auto it = links_.find(connection);
    return it != links_.end() && it->second.peer->sendsVideo();
}

bool LoopbackCall::sendsVideo() const {
    return configured_ && media_.video && !network_->videoDevices().empty();
}

std::vector<ConnectionId> LoopbackCall::connections() const {
    std::vector<ConnectionId> ids;
    for (const auto& [id, link] : links_) {
        ids.push_back(id);
    }
    return ids;
}

void LoopbackCall::unlink(ConnectionId id) {
    const auto it = links_.find(id);
    if (it == links_.end()) {
        return;
    }
    // Both values are copied out because erasing the link invalidates the iterator. peerId is the
    // number under which the peer knows this call, so it is the key in the peer's map and the
    // connection its CallEnded names. This side gets no event.
    LoopbackCall* peer = it->second.peer;
    const ConnectionId peerId = it->second.peerId;
    links_.erase(it);
    if (peer->links_.erase(peerId) > 0) {
        peer->push(callEvent(CallEventKind::CallEnded, peerId));
    }
}

void LoopbackCall::sendFrames() {
    if (address_.empty() || !sendsVideo()) {
        return;
    }
    // Counted once per round, so the own copy and those for all peers carry the same number.
    ++counter_;
    push(frameEvent(kInvalidConnection, frame(media_.maxWidth, media_.maxHeight)));
    for (const auto& [id, link] : links_) {
        link.peer->push(frameEvent(link.peerId,
                                   frame(link.peer->media_.maxWidth, link.peer->media_.maxHeight)));
    }
}

std::shared_ptr<const VideoFrame> LoopbackCall::frame(int maxWidth, int maxHeight) const {
    auto picture = std::make_shared<VideoFrame>();
    // The smallest of the ideal width, this call's maximum and the receiver's maximum wins: 640,
    // 320 and 160 give 160. The floor of 1 keeps an ideal of 0 from making an empty picture.
    picture->width = std::max(1, std::min({media_.idealWidth, media_.maxWidth, maxWidth}));
    picture->height = std::max(1, std::min({media_.idealHeight, media_.maxHeight, maxHeight}));
    // A counter of 258 (0x0102) gives R = 2 and G = 1.
    const std::uint8_t pixel[4] = {static_cast<std::uint8_t>(counter_ & 0xff),
                                   static_cast<std::uint8_t>((counter_ >> 8) & 0xff), 0x80, 0xff};
    picture->bytes.resize(static_cast<std::size_t>(picture->width) * picture->height * 4);
    for (std::size_t i = 0; i < picture->bytes.size(); ++i) {
        picture->bytes[i] = pixel[i % 4];
    }
    return picture;
}

void LoopbackCall::dispose() {
    if (disposed_) {
        return;
    }
    // Set first because deliver() holds a reference to this flag: when a handler calls dispose(),
    // delivery ends as soon as that handler returns.
    disposed_ = true;
    // connections() returns a copy of the ids, which is needed because unlink() erases from links_
    // during the loop.
    for (const ConnectionId id : connections()) {
        unlink(id);
    }
    queue_.clear();
    handlers_.clear();
    network_->remove(*this);
    address_.clear();
}

}  // namespace quorva::videocall
