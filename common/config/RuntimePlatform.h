#pragma once

namespace quorva::common {

// The platforms the client tells apart; the player it was built for.
enum class RuntimePlatform {
    IPhonePlayer,
    Android,
    WebGLPlayer,
    OSXPlayer,
    WindowsPlayer,
    LinuxPlayer,
    Editor,
};

RuntimePlatform currentPlatform();

}  // namespace quorva::common
