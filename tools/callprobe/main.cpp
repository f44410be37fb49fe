// Joins a call address as sender or viewer, prints the call's events and
// writes the last remote frame (or, for a sender, the last own frame) as PNG:
//   quorva_callprobe --signal URL --ca FILE --address A --role sender|viewer
//                    [--user KEY] [--seconds N] [--png FILE] [--camera test[:PATTERN]]
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>

#include "platform/image/Image.h"
#include "platform/videocall/WebRtcCallFactory.h"

using namespace quorva;

// Reads flag and value pairs, brings up a call factory without sound devices and polls one call
// every 10 ms until the deadline. The event handler and the loop share `last`: the handler stores
// the newest frame of the side being watched, and the loop counts a frame when that pointer has
// changed. The exit code is 2 for a missing flag, 1 when the factory is not ready and 0 otherwise,
// even if no frame came and no picture was written.
int main(int argc, char** argv) {
    std::map<std::string, std::string> args{{"--role", "viewer"},
                                            {"--seconds", "10"},
                                            {"--user", "probe"},
                                            {"--png", "callprobe.png"},
                                            {"--camera", "test:solid"}};
    // Flags are taken in twos, so a last flag without a value is ignored: with argc 4 the pair at
    // 1 and 2 is read, and i = 3 fails 4 < 4.
    for (int i = 1; i + 1 < argc; i += 2) {
        args[argv[i]] = argv[i + 1];
    }
    for (const char* required : {"--signal", "--ca", "--address"}) {
        if (!args.count(required)) {
            std::fprintf(stderr, "%s is required\n", required);
            return 2;
        }
    }
    videocall::WebRtcOptions options;
    std::ifstream ca(args["--ca"]);
    std::ostringstream pem;
    pem << ca.rdbuf();
    options.caPem = pem.str();
    options.soundDevices = false;
    const std::string camera = args["--camera"];
    // Searching backwards from position 0 makes this a prefix test. The default "test:solid" turns
    // the test camera on with the pattern "solid", while plain "test" leaves the pattern at its
    // default.
    options.testCamera = camera.rfind("test", 0) == 0;
    if (camera.rfind("test:", 0) == 0) {
        options.testPattern = camera.substr(5);
    }
    videocall::WebRtcCallFactory factory(options);
    bool ready = false;
    factory.ensureInit(
        [&] { ready = true; },
        [](const std::string& text) { std::fprintf(stderr, "init: %s\n", text.c_str()); });
    if (!ready) {
        return 1;
    }
    videocall::NetworkConfig network;
    network.signalingUrl = args["--signal"];
    network.conference = true;
    network.userKey = args["--user"];
    auto call = factory.createCall(network);
    const bool sender = args["--role"] == "sender";
    std::shared_ptr<const videocall::VideoFrame> last;
    call->addEventHandler([&](videocall::ICall&, const videocall::CallEvent& event) {
        if (event.kind == videocall::CallEventKind::FrameUpdate) {
            // An own frame carries kInvalidConnection. A sender therefore keeps frames where the
            // comparison is true, and a viewer those where it is false, which are the remote ones.
            if ((event.connection == videocall::kInvalidConnection) == sender) {
                last = event.frame;
            }
            return;
        }
        std::printf("%s connection=%d %s%s\n",
                    std::string(videocall::callEventName(event.kind)).c_str(), event.connection,
                    event.userKey.c_str(), event.text.c_str());
        std::fflush(stdout);
    });
    videocall::MediaConfig media;
    media.audio = sender;
    media.video = sender;
    call->configure(media);
    call->listen(args["--address"]);
    const auto end =
        std::chrono::steady_clock::now() + std::chrono::seconds(std::stoi(args["--seconds"]));
    int frames = 0;
    std::shared_ptr<const videocall::VideoFrame> seen;
    while (std::chrono::steady_clock::now() < end) {
        call->update();
        // Pointers are compared, not pictures, so two frames that arrive between two checks count
        // as one.
        if (last != seen) {
            seen = last;
            ++frames;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    call->dispose();
    std::printf("frames %d\n", frames);
    if (last) {
        image::Image picture{last->width, last->height, last->bytes};
        const auto png = image::encodePng(picture);
        std::ofstream(args["--png"], std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()),
                   static_cast<std::streamsize>(png.size()));
        std::printf("wrote %s (%dx%d)\n", args["--png"].c_str(), last->width, last->height);
    }
    return 0;
}
