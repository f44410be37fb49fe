#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/config/RuntimePlatform.h"

namespace quorva::client {

// The command line of the client program.
struct ClientOptions {
    // host:port of a configuration host; empty: the embedded local servers.
    std::string configHost;
    // Scenario of the embedded game server.
    std::string scenario;
    // No window, no drawing; the failure is printed and the program ends once
    // the road has nowhere to go.
    bool headless = false;
    // Runs a scripted play by itself: the road to the lobby (accept the terms,
    // guest login), then the named play's steps; prints each state entered.
    // On with --headless and when there is no display.
    bool play = false;
    // The play's name; "lobby" ends at the lobby.
    std::string playName = "lobby";
    // Draws off screen and writes the screen to this PNG once the road waits.
    std::string screenshot;
    // Settings, credentials and the pack cache.
    std::string dataDir;
    // Hex public key the game server must prove; empty: the configuration's.
    std::string serverKey;
    // "test" or "test:PATTERN" (solid, ball): adds the test camera to the
    // video-call library's devices, for machines without a camera.
    std::string camera;
    // PEM file of the signalling relay's authority, for a client against
    // another client's local servers (which write it and print its path).
    std::string signalCa;
    // The platform the client runs as (--platform browser: the browser
    // variant's screens and configuration); the build's own by default.
    common::RuntimePlatform platform = common::buildPlatform();
    // "scripted": the phone store is the test double answering by itself,
    // its open transactions kept in the data directory; empty: the desktop's.
    std::string store;
    // The photo picker: "portal" (the desktop's file chooser, else the
    // prompt), "prompt" (the built-in path prompt) or "scripted:FILE" (every
    // browse answered with FILE); empty: portal, and prompt in plays.
    std::string photoPicker;
    // Writes the log's information lines too; warnings and errors are always
    // written.
    bool verbose = false;
    // Prints the usage and ends.
    bool help = false;
    // Prints the version and ends.
    bool version = false;

    // None, with the reason in error, for a command line that does not read.
    static std::optional<ClientOptions> Parse(const std::vector<std::string>& args,
                                              std::string& error);
    // Every option with a line on what it does.
    static const char* Usage();
    // "quorva_client VERSION (build BUILD)" and a line feed: what --version prints.
    static std::string VersionText(common::RuntimePlatform platform);
};

}  // namespace quorva::client
