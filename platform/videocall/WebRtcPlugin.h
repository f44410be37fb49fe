#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/log/Log.h"
#include "platform/videocall/ICallFactory.h"
#include "platform/videocall/WebRtcCallFactory.h"

namespace quorva::videocall {

// What a program hands the GStreamer backend's run-time library when it opens
// it: the backend's options and the program's log, which receives the
// library's lines (already redacted by the library).
struct WebRtcPluginArgs {
    WebRtcOptions options;
    log::Sink log;
};

// The library's one entry point, looked up by kWebRtcPluginEntry: makes the
// backend's factory into out.
using WebRtcPluginEntry = void (*)(const WebRtcPluginArgs& args,
                                   std::unique_ptr<ICallFactory>& out);
inline constexpr const char* kWebRtcPluginEntry = "quorva_webrtc_factory";

}  // namespace quorva::videocall
