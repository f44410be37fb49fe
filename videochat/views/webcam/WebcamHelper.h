#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/permissions/IPermissions.h"
#include "platform/videocall/ICallFactory.h"

namespace quorva::videochat {

// Cameras and the microphone and camera permissions of the stage call.
// Static operations only; the permission tests ask the platform on Android
// and pass everywhere else.
class WebcamHelper {
  public:
    // The device setting naming the chosen camera (written by the settings).
    static constexpr std::string_view PREF_VIDEODEVICE = "PREF_VIDEODEVICE";
    // The first entry of the settings' list: no camera named, the default one.
    static constexpr std::string_view DEFAULT_DEVICE = "Default";
    static constexpr const char* AUDIO_PERMISSION = "android.permission.RECORD_AUDIO";
    static constexpr const char* CAMERA_PERMISSION = "android.permission.CAMERA";
    // How long a routine waits for the platform's answer to a request.
    static constexpr float ANSWER_WAIT_SECONDS = 30;

    WebcamHelper() = delete;

    // "Default", then the library's cameras when one can be chosen.
    static std::vector<std::string> GetVideoDevices(const videocall::ICallFactory& factory);
    static bool CanSelectVideoDevice(const videocall::ICallFactory& factory);
    // Whether a camera of the library has this name, ignoring letter case.
    static bool IsVideoDeviceExist(const videocall::ICallFactory& factory,
                                   const std::optional<std::string>& name);

    static bool HasAudioPermission(const permissions::IPermissions* platform);
    static bool HasVideoPermission(const permissions::IPermissions* platform);

    // Routines run on `host`: each asks once for a missing permission and
    // waits for the answer (at most ANSWER_WAIT_SECONDS), then one frame.
    static engine::Routine RequestAudioPermission(
        std::shared_ptr<permissions::IPermissions> platform);
    static engine::Routine RequestVideoPermission(
        std::shared_ptr<permissions::IPermissions> platform);
    static engine::Routine RequestPermissions(engine::Component& host,
                                              std::shared_ptr<permissions::IPermissions> platform,
                                              bool audio, bool video);
};

}  // namespace quorva::videochat
