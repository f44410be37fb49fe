/*
 * Turns the platform and, on Android, the window heights into one float, and keeps failures from
 * the caller: an exception is logged and ends in the same 0 as an unsupported platform.
 */
#include "common/room_views/users/KeyboardHeightBridge.h"

#include <exception>
#include <string>

#include "platform/log/Log.h"

namespace quorva::common {

float KeyboardHeightBridge::Ratio(RuntimePlatform platform, IAndroidWindowMetrics* android) {
    // The editor is answered first, so the metrics pointer is not looked at there and may be null.
    if (platform == RuntimePlatform::Editor) {
        return kEditorRatio;
    }
    if (platform != RuntimePlatform::Android || android == nullptr) {
        return 0.0F;
    }
    try {
        const int decor = android->DecorViewHeight();
        const int visible = android->VisibleFrameHeight();
        const int screen = android->ScreenHeight();
        // The height is the divisor below, so zero or less has to leave here.
        if (screen <= 0) {
            return 0.0F;
        }
        return static_cast<float>(screen + decor - visible) / static_cast<float>(screen);
    } catch (const std::exception& e) {
        log::warning(std::string("KeyboardHeightBridge:: ") + e.what());
    } catch (...) {
        log::warning("KeyboardHeightBridge:: the platform call failed");
    }
    return 0.0F;
}

}  // namespace quorva::common
