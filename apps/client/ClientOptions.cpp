/*
 * Turns the argument list into a ClientOptions in one pass from left to right. Defaults go in
 * first, plain flags are handled in the loop, and options with a value go through a table of
 * setters that check and store in one step. When an option is repeated, its later value wins. The
 * first bad argument ends the parse with a reason in error, and the one conflict between options
 * is looked for after the loop.
 */
#include "apps/client/ClientOptions.h"

#include "apps/client/ScriptedPlay.h"
#include "common/config/ConfigItem.h"

#include <cstdlib>
#include <functional>
#include <map>

namespace quorva::client {
namespace {

// A variable that is set but empty counts as unset. With HOME=/home/u and no XDG_DATA_HOME the
// result is /home/u/.local/share/quorva-client; with neither, the path is relative to the working
// directory.
std::string defaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
        return std::string(xdg) + "/quorva-client";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return std::string(home) + "/.local/share/quorva-client";
    }
    return ".quorva-client";
}

// The last colon splits the text, so a host may hold colons itself: "::1:8080" reads as host "::1"
// and port 8080. Of the host only its presence is checked; ":80" and "host:" are both refused.
bool isHostPort(const std::string& text) {
    const auto colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0 || colon + 1 == text.size()) {
        return false;
    }
    // Checked before strtol, which would take a sign or leading blanks and stop quietly at a
    // letter, reading "80x" as 80.
    for (std::size_t i = colon + 1; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return false;
        }
    }
    // A run of digits too long for a long comes back as LONG_MAX, so the range test below refuses
    // it just as it does 0 or 65536.
    const long port = std::strtol(text.c_str() + colon + 1, nullptr, 10);
    return port > 0 && port < 65536;
}

// 64 digits make 32 bytes. Upper and lower case may mix, but a "0x" prefix fails on its x.
bool isKeyHex(const std::string& text) {
    return text.size() == 64 &&
           text.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
}

}  // namespace

std::string ClientOptions::VersionText(common::RuntimePlatform platform) {
    return "quorva_client " + std::string(common::ConfigItem::Version) + " (build " +
           common::ConfigItem::BuildVersion(platform) + ")\n";
}

// This text is written by hand and not drawn from the table in Parse, so a new option needs its
// line in both places.
const char* ClientOptions::Usage() {
    return "usage: quorva_client [OPTION]...\n"
           "  --headless              no window; play the road to the lobby by itself\n"
           "  --play NAME             run the scripted play NAME by itself, printing each state\n"
           "                          (alone or without NAME: lobby, the road to the lobby:\n"
           "                          accept the terms, guest login); the plays are listed below\n"
           "  --config-host HOST:PORT use another configuration host (not with --scenario)\n"
           "  --scenario FILE         game-server scenario for the embedded server\n"
           "  --screenshot FILE.png   write a picture of the screen (default with --play:\n"
           "                          build/lobby.png, or build/NAME.png for the play NAME)\n"
           "  --data DIR              where device settings are kept\n"
           "                          (default: $XDG_DATA_HOME/quorva-client)\n"
           "  --server-key HEX        the game server's public key (wins over the\n"
           "                          configuration's; without either only a local\n"
           "                          server is reached)\n"
           "  --camera test[:PATTERN] add the test camera (PATTERN solid, split or ball)\n"
           "  --signal-ca FILE        trust FILE's authority for the signalling relay (a client\n"
           "                          against another's local servers, which print it)\n"
           "  --platform NAME         run as NAME: ios, android, browser, osx, windows or\n"
           "                          linux (default: the build's own); android takes the\n"
           "                          phone store's purchase road (test equipment)\n"
           "  --store scripted        the phone store is a scripted test store that answers\n"
           "                          by itself (test equipment)\n"
           "  --photo-picker portal|prompt|scripted:FILE\n"
           "                          how a photo is chosen: portal opens the desktop's file\n"
           "                          chooser (the prompt when none answers; the default),\n"
           "                          prompt asks for a file path (the plays' default),\n"
           "                          scripted:FILE answers every browse with FILE\n"
           "  --verbose               print the log's information lines too (warnings and\n"
           "                          errors are always printed)\n"
           "  --version               print the client's version and end\n"
           "  --help                  print this and end\n";
}

std::optional<ClientOptions> ClientOptions::Parse(const std::vector<std::string>& args,
                                                  std::string& error) {
    ClientOptions options;
    options.scenario = QUORVA_CLIENT_SCENARIO;
    options.dataDir = defaultDataDir();
    using Setter = std::function<bool(const std::string&)>;
    // Each setter returns whether the value was accepted. The comma expression stores the value
    // and yields true, and the && before it stops a refused value from being stored. The setters
    // hold options by reference, so they are usable only inside this call.
    const std::map<std::string, Setter> valued{
        {"--config-host",
         [&](const std::string& v) { return isHostPort(v) && (options.configHost = v, true); }},
        {"--scenario", [&](const std::string& v) { return (options.scenario = v, true); }},
        {"--screenshot", [&](const std::string& v) { return (options.screenshot = v, true); }},
        {"--data", [&](const std::string& v) { return (options.dataDir = v, true); }},
        {"--camera",
         [&](const std::string& v) {
             return (v == "test" || v == "test:solid" || v == "test:split" || v == "test:ball") &&
                    (options.camera = v, true);
         }},
        {"--signal-ca", [&](const std::string& v) { return (options.signalCa = v, true); }},
        {"--platform",
         [&](const std::string& v) {
             // An unknown name gives an empty optional, which makes the setter return false and
             // leaves the default platform in place.
             const auto platform = common::platformNamed(v);
             return platform && (options.platform = *platform, true);
         }},
        {"--store",
         [&](const std::string& v) { return v == "scripted" && (options.store = v, true); }},
        {"--photo-picker",
         [&](const std::string& v) {
             // "scripted:" is 9 characters long, so a size above 9 means that at least one
             // character of a file name follows.
             const bool scripted = v.starts_with("scripted:") && v.size() > 9;
             return (v == "portal" || v == "prompt" || scripted) && (options.photoPicker = v, true);
         }},
        {"--server-key",
         [&](const std::string& v) { return isKeyHex(v) && (options.serverKey = v, true); }},
    };
    // options.scenario already holds its default, so its content cannot tell whether the user
    // chose one; the conflict check at the end needs this flag.
    bool scenarioGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        scenarioGiven = scenarioGiven || arg == "--scenario";
        if (arg == "--headless") {
            options.headless = true;
            options.play = true;
            continue;
        }
        if (arg == "--play") {
            options.play = true;
            // The name is optional: in "--play --verbose" the next argument is left for the
            // following turn of the loop and playName stays "lobby".
            if (i + 1 < args.size() && !args[i + 1].starts_with("--")) {
                options.playName = args[++i];
                if (ScriptedPlay::Find(options.playName) == nullptr) {
                    error =
                        "unknown play " + options.playName + "; plays: " + ScriptedPlay::Names();
                    return std::nullopt;
                }
            }
            continue;
        }
        if (arg == "--verbose") {
            options.verbose = true;
            continue;
        }
        // Parsing goes on after this flag, so a bad argument later in the line still makes the
        // whole parse fail.
        if (arg == "--help") {
            options.help = true;
            continue;
        }
        if (arg == "--version") {
            options.version = true;
            continue;
        }
        const auto it = valued.find(arg);
        if (it == valued.end()) {
            error = "unknown option " + arg;
            return std::nullopt;
        }
        // A value is taken as it stands, even when it starts with "--", unlike the name after
        // --play. A missing or empty one stops here, so the setters never see an empty string.
        if (i + 1 >= args.size() || args[i + 1].empty()) {
            error = arg + " needs a value";
            return std::nullopt;
        }
        // The increment steps onto the value, so the message below can name it as args[i] and the
        // loop goes on with the argument after it.
        if (!it->second(args[++i])) {
            error = "bad value for " + arg + ": " + args[i];
            return std::nullopt;
        }
    }
    // Checked after the loop so that the order of the two options makes no difference.
    if (scenarioGiven && !options.configHost.empty()) {
        error = "--scenario drives the embedded game server; it cannot go with --config-host";
        return std::nullopt;
    }
    return options;
}

}  // namespace quorva::client
