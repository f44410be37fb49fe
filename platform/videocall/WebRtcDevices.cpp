/*
 * Builds the list of cameras as pairs of a display name and a GStreamer source description, and
 * picks one of them by name. chooseCamera lists the devices afresh on each call, so its answer
 * follows what is plugged in at that moment.
 */
#include "platform/videocall/WebRtcDevices.h"

#include <gst/gst.h>

#include <cstdio>
#include <regex>

namespace quorva::videocall {

std::vector<CameraDevice> cameraDevices(const WebRtcOptions& options) {
    std::vector<CameraDevice> cameras;
    if (gst_is_initialized()) {
        GstDeviceMonitor* monitor = gst_device_monitor_new();
        gst_device_monitor_add_filter(monitor, "Video/Source", nullptr);
        GList* devices = gst_device_monitor_get_devices(monitor);
        // The path is pasted into a pipeline description, where a blank or "!" would start a new
        // property or element. Only the plain form passes, such as /dev/video0; a device with
        // another path is left out.
        static const std::regex plainPath("^/dev/video[0-9]{1,3}$");
        for (GList* item = devices; item; item = item->next) {
            auto* device = GST_DEVICE(item->data);
            gchar* name = gst_device_get_display_name(device);
            GstStructure* props = gst_device_get_properties(device);
            const gchar* path = props ? gst_structure_get_string(props, "device.path") : nullptr;
            if (name && path && std::regex_match(path, plainPath)) {
                cameras.push_back({name, std::string("v4l2src device=") + path});
            }
            // path points into props, so the structure is freed only after the entry has its own
            // copy.
            if (props) {
                gst_structure_free(props);
            }
            g_free(name);
        }
        g_list_free_full(devices, gst_object_unref);
        gst_object_unref(monitor);
    }
    if (options.testCamera) {
        char colour[32];
        // Alpha comes first and is opaque: the bytes 0x20, 0x80, 0xe0 give "0xff2080e0".
        std::snprintf(colour, sizeof colour, "0xff%02x%02x%02x", kTestPatternColour[0],
                      kTestPatternColour[1], kTestPatternColour[2]);
        const std::string solid =
            std::string("videotestsrc is-live=true pattern=solid-color foreground-color=") + colour;
        std::string source = "videotestsrc is-live=true pattern=ball";
        // "split" adds 120 black rows below a 320x120 picture, which makes 320x240; an unknown
        // pattern name keeps the moving ball.
        if (options.testPattern == "solid") {
            source = solid;
        } else if (options.testPattern == "split") {
            // The colour above, black below: shows which way up a picture is drawn.
            source =
                solid + " ! video/x-raw,width=320,height=120 ! videobox bottom=-120 fill=black";
        }
        cameras.push_back({kTestPatternName, source});
    }
    return cameras;
}

CameraDevice chooseCamera(const WebRtcOptions& options, const std::string& name) {
    const auto cameras = cameraDevices(options);
    for (const CameraDevice& camera : cameras) {
        if (camera.name == name) {
            return camera;
        }
    }
    return cameras.empty() ? CameraDevice{} : cameras.front();
}

}  // namespace quorva::videocall
