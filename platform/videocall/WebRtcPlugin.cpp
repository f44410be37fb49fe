#include "platform/videocall/WebRtcPlugin.h"

#include <dlfcn.h>

// The GStreamer backend as a library opened at run time (PluginCallFactory),
// so a program maps the media stack only once it needs a call.
extern "C" __attribute__((visibility("default"))) void quorva_webrtc_factory(
    const quorva::videocall::WebRtcPluginArgs& args,
    std::unique_ptr<quorva::videocall::ICallFactory>& out) {
    // Linked with static libraries, the library has a log of its own: its
    // lines go on to the program's. Linked with the shared log library, it
    // writes to the program's log already (a sink of its own would call
    // itself).
    Dl_info self{};
    Dl_info logLibrary{};
    if (dladdr(reinterpret_cast<void*>(&quorva_webrtc_factory), &self) != 0 &&
        dladdr(reinterpret_cast<void*>(&quorva::log::setSink), &logLibrary) != 0 &&
        self.dli_fbase == logLibrary.dli_fbase) {
        quorva::log::setSink(args.log);
    }
    out = std::make_unique<quorva::videocall::WebRtcCallFactory>(args.options);
}
