#pragma once

#include <optional>
#include <string>
#include <string_view>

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

// The platform the client runs as: the build's own unless start-up chose another.
RuntimePlatform currentPlatform();
// The build's own platform.
RuntimePlatform buildPlatform();
// Chosen once at start-up (the client's --platform), before any context starts.
void setCurrentPlatform(RuntimePlatform platform);

// The start-up names ("ios", "android", "browser", "osx", "windows", "linux"); none for others.
std::optional<RuntimePlatform> platformNamed(std::string_view name);
std::string_view platformName(RuntimePlatform platform);
// The names, comma-separated, for messages.
std::string platformNames();

}  // namespace quorva::common
