#include "platform/videocall/WebRtcPlugin.h"

// The GStreamer backend as a library opened at run time (PluginCallFactory),
// so a program maps the media stack only once it needs a call.
extern "C" __attribute__((visibility("default"))) void quorva_webrtc_factory(
    const quorva::videocall::WebRtcPluginArgs& args,
    std::unique_ptr<quorva::videocall::ICallFactory>& out) {
    // The library has a log of its own: its lines go on to the program's.
    quorva::log::setSink(args.log);
    out = std::make_unique<quorva::videocall::WebRtcCallFactory>(args.options);
}
