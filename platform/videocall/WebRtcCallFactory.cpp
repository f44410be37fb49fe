/*
 * Starts GStreamer, checks that the elements a call is built from are installed, and only then
 * hands out calls. ensureInit sets ready_, which createCall tests, so a caller runs ensureInit
 * first; its callbacks run inside that call, before it returns. The device queries do not look at
 * ready_ and go straight to cameraDevices, so before GStreamer is started they show at most the
 * test camera.
 */
#include "platform/videocall/WebRtcCallFactory.h"

#include <gst/gst.h>

#include "platform/videocall/WebRtcCall.h"
#include "platform/videocall/WebRtcDevices.h"

namespace quorva::videocall {

WebRtcCallFactory::WebRtcCallFactory(WebRtcOptions options) : options_(std::move(options)) {}

void WebRtcCallFactory::ensureInit(std::function<void()> onReady,
                                   std::function<void(const std::string&)> onFailed) {
    GError* error = nullptr;
    if (!ready_ && !gst_init_check(nullptr, nullptr, &error)) {
        // The message belongs to error, so it is copied before g_clear_error frees it.
        const std::string text = error ? error->message : "GStreamer did not start";
        g_clear_error(&error);
        if (onFailed) {
            onFailed(text);
        }
        return;
    }
    std::string missing;
    // The loop goes through the whole list before failing, so one message names everything absent,
    // as in "missing GStreamer elements: vp8enc, level".
    for (const char* name : {"webrtcbin", "nicesrc", "vp8enc", "vp8dec", "rtpvp8pay", "opusenc",
                             "opusdec", "rtpopuspay", "videotestsrc", "audiotestsrc", "appsink",
                             "level", "volume", "videoscale", "videoconvert"}) {
        GstElementFactory* factory = gst_element_factory_find(name);
        if (!factory) {
            missing += (missing.empty() ? "" : ", ") + std::string(name);
        } else {
            // A found factory comes back as a reference owned here.
            gst_object_unref(factory);
        }
    }
    if (!missing.empty()) {
        if (onFailed) {
            onFailed("missing GStreamer elements: " + missing);
        }
        return;
    }
    ready_ = true;
    if (onReady) {
        onReady();
    }
}

std::unique_ptr<ICall> WebRtcCallFactory::createCall(const NetworkConfig& config) {
    if (!ready_) {
        return nullptr;
    }
    return std::make_unique<WebRtcCall>(options_, config);
}

std::vector<std::string> WebRtcCallFactory::videoDevices() const {
    std::vector<std::string> names;
    for (const CameraDevice& camera : cameraDevices(options_)) {
        names.push_back(camera.name);
    }
    return names;
}

std::string WebRtcCallFactory::defaultVideoDevice() const {
    const auto names = videoDevices();
    return names.empty() ? std::string{} : names.front();
}

}  // namespace quorva::videocall
