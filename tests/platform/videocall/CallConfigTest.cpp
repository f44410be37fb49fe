/*
 * Checks the text that describes call settings: server addresses and options must appear in it,
 * and the user names and passwords of the relays must not.
 */
#include <gtest/gtest.h>

#include "platform/videocall/CallConfig.h"

namespace quorva::videocall {
namespace {

TEST(CallConfig, TextFormsNameTheSettingsButNoCredentials) {
    NetworkConfig network;
    network.signalingUrl = "wss://127.0.0.1:4443/signal";
    network.conference = true;
    // The first value of a relay is its address and may be shown; the other two must stay out of
    // the text.
    network.relays = {{"turn:127.0.0.1:3478", "1700000000:local", "c2VjcmV0LXBhc3M="},
                      {"turn:127.0.0.1:3479", "relay-user", "hunter2"}};
    const std::string text = network.describe();
    for (const char* shown : {"wss://127.0.0.1:4443/signal", "turn:127.0.0.1:3478",
                              "turn:127.0.0.1:3479", "conference=on"}) {
        EXPECT_NE(text.find(shown), std::string::npos) << shown << " in " << text;
    }
    for (const char* hidden : {"1700000000:local", "c2VjcmV0LXBhc3M=", "relay-user", "hunter2"}) {
        EXPECT_EQ(text.find(hidden), std::string::npos) << hidden << " in " << text;
    }

    MediaConfig media;
    // A plain copy is independent: changing its camera and width leaves the defaults in media as
    // they were.
    MediaConfig copy = media;
    copy.videoDeviceName = "Test Pattern";
    copy.maxWidth = 160;
    EXPECT_EQ(media.videoDeviceName, "");
    EXPECT_EQ(media.maxWidth, 320);
    EXPECT_NE(copy.describe().find("camera=Test Pattern"), std::string::npos);
    // With no camera named, the text says "default".
    EXPECT_NE(media.describe().find("camera=default max=320x240"), std::string::npos);
}

}  // namespace
}  // namespace quorva::videocall
