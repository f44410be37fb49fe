#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/videocall/CallTypes.h"

namespace quorva::videocall {

// One TURN relay with its credentials.
struct RelayServer {
    std::string url;
    std::string user;
    std::string password;
};

// Where a call meets its peers. `userKey` is sent with the join so peers can
// tell who is behind a connection. `relayOnly` forces all media through the
// relay (tests of the relay path).
struct NetworkConfig {
    std::vector<RelayServer> relays;
    std::string signalingUrl;
    bool conference = false;
    std::string userKey;
    bool relayOnly = false;

    // For logs: relay users and passwords are never written.
    std::string describe() const;
};

// What a call sends and how big the pictures it hands out may be. Values
// left unset take the library's defaults (320 x 240 at 30 frames a second).
// A plain value: copies are deep.
struct MediaConfig {
    bool audio = true;
    bool video = true;
    std::string videoDeviceName;  // empty: the default camera
    int maxWidth = 320;
    int maxHeight = 240;
    int idealWidth = 320;
    int idealHeight = 240;
    std::optional<int> minWidth;
    std::optional<int> minHeight;
    std::optional<int> minFrameRate;
    std::optional<int> maxFrameRate;
    std::optional<int> idealFrameRate;
    PixelFormat format = PixelFormat::ABGR;

    std::string describe() const;
};

}  // namespace quorva::videocall
