/*
 * Formats the network and media settings of a call as single lines of key=value text.
 */
#include "platform/videocall/CallConfig.h"

#include <sstream>

namespace quorva::videocall {

std::string NetworkConfig::describe() const {
    std::ostringstream out;
    out << "signaling=" << signalingUrl << " conference=" << (conference ? "on" : "off")
        << " relayOnly=" << (relayOnly ? "on" : "off") << " relays=[";
    // Only the url of each relay is written, with a space before all but the first: two relays
    // give relays=[a b].
    for (std::size_t i = 0; i < relays.size(); ++i) {
        out << (i ? " " : "") << relays[i].url;
    }
    out << "]";
    return out.str();
}

std::string MediaConfig::describe() const {
    std::ostringstream out;
    // The format is a fixed text, which holds while PixelFormat has ABGR as its one value.
    out << "audio=" << (audio ? "on" : "off") << " video=" << (video ? "on" : "off")
        << " camera=" << (videoDeviceName.empty() ? "default" : videoDeviceName)
        << " max=" << maxWidth << "x" << maxHeight << " ideal=" << idealWidth << "x" << idealHeight
        << " format=ABGR";
    return out.str();
}

}  // namespace quorva::videocall
