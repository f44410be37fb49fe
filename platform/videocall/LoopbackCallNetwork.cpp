/*
 * Connects calls that live in one process by putting events straight into each other's queues. A
 * call that joins an address is paired with the others registered there, and both ends get their
 * own connection id plus a link to the other end. The scripted failures set on the network are
 * read when a call joins, when the factory initialises and when it makes a call. Through the
 * factory, ensureInit() must succeed before createCall() gives a call.
 */
#include "platform/videocall/LoopbackCallNetwork.h"

#include <algorithm>

#include "platform/videocall/LoopbackCall.h"

namespace quorva::videocall {

LoopbackCallNetwork::LoopbackCallNetwork() : devices_{"Test Pattern"} {}

// A second script for the same address replaces the earlier text.
void LoopbackCallNetwork::failConnections(const std::string& address, std::string text) {
    failConnections_[address] = std::move(text);
}

std::vector<const LoopbackCall*> LoopbackCallNetwork::callsOn(const std::string& address) const {
    std::vector<const LoopbackCall*> found;
    for (const LoopbackCall* call : calls_) {
        if (call->address() == address) {
            found.push_back(call);
        }
    }
    return found;
}

// Compares by address of the object; a call that is not registered leaves the list as it was.
void LoopbackCallNetwork::remove(LoopbackCall& call) {
    calls_.erase(std::remove(calls_.begin(), calls_.end(), &call), calls_.end());
}

// Pairs the new call with each other call on its address, so a third call joining two others gets
// two connections. The new call itself is skipped if it is already registered.
void LoopbackCallNetwork::join(LoopbackCall& call) {
    const auto failure = failConnections_.find(call.address());
    for (LoopbackCall* other : calls_) {
        if (other == &call || other->address() != call.address()) {
            continue;
        }
        if (failure != failConnections_.end()) {
            call.push(textEvent(CallEventKind::ConnectionFailed, failure->second));
            other->push(textEvent(CallEventKind::ConnectionFailed, failure->second));
            // A scripted failure makes no link and uses up no connection id.
            continue;
        }
        const ConnectionId mine = call.nextConnection_++;
        const ConnectionId theirs = other->nextConnection_++;
        // Each side stores the other's id beside the pointer, since the two counters run
        // independently and may differ.
        call.links_[mine] = {other, theirs};
        other->links_[theirs] = {&call, mine};
        call.push(acceptedEvent(mine, other->network().userKey));
        other->push(acceptedEvent(theirs, call.network().userKey));
    }
}

void LoopbackCallNetwork::endConnections(const std::string& address) {
    for (LoopbackCall* call : calls_) {
        if (call->address() != address) {
            continue;
        }
        for (const ConnectionId id : call->connections()) {
            call->push(callEvent(CallEventKind::CallEnded, id));
            call->unlink(id);
        }
    }
}

void LoopbackCallFactory::ensureInit(std::function<void()> onReady,
                                     std::function<void(const std::string&)> onFailed) {
    // Checked at every call, so a failure scripted after a successful start takes the factory out
    // of use again.
    if (network_->initFailure()) {
        ready_ = false;
        if (onFailed) {
            onFailed(*network_->initFailure());
        }
        return;
    }
    ready_ = true;
    if (onReady) {
        onReady();
    }
}

std::unique_ptr<ICall> LoopbackCallFactory::createCall(const NetworkConfig& config) {
    if (!ready_ || network_->refusesCalls()) {
        return nullptr;
    }
    return std::make_unique<LoopbackCall>(network_, config);
}

std::string LoopbackCallFactory::defaultVideoDevice() const {
    const auto& devices = network_->videoDevices();
    // front() needs a non-empty list, so no cameras gives an empty name.
    return devices.empty() ? std::string{} : devices.front();
}

}  // namespace quorva::videocall
