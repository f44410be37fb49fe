#pragma once

#include <string>
#include <vector>

#include "platform/videocall/WebRtcCallFactory.h"

namespace quorva::videocall {

// A camera as the pipeline opens it: its name and the source element's
// description, made here from the device list and never from outside text.
struct CameraDevice {
    std::string name;
    std::string source;
};

inline constexpr const char* kTestPatternName = "Test Pattern";

// Cameras of the machine (in the device monitor's order), then the test
// camera when asked for. Needs GStreamer started.
std::vector<CameraDevice> cameraDevices(const WebRtcOptions& options);
// The camera named `name`, or the first one when there is none such; an
// empty source when there is no camera at all.
CameraDevice chooseCamera(const WebRtcOptions& options, const std::string& name);

}  // namespace quorva::videocall
