/*
 * Decides which platform the client reports and translates between platforms and their names. The
 * build's platform comes from compiler macros and seeds one stored value, which setCurrentPlatform
 * overwrites. A single table serves both lookups and the list of names.
 */
#include "common/config/RuntimePlatform.h"

#include <array>
#include <utility>

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

namespace quorva::common {
namespace {

constexpr std::array<std::pair<std::string_view, RuntimePlatform>, 6> kNames{{
    {"ios", RuntimePlatform::IPhonePlayer},
    {"android", RuntimePlatform::Android},
    {"browser", RuntimePlatform::WebGLPlayer},
    {"osx", RuntimePlatform::OSXPlayer},
    {"windows", RuntimePlatform::WindowsPlayer},
    {"linux", RuntimePlatform::LinuxPlayer},
}};

RuntimePlatform& chosen() {
    static RuntimePlatform platform = buildPlatform();
    return platform;
}

}  // namespace

// The iPhone test must precede the plain __APPLE__ one, since both systems define that macro. A
// target matching no branch counts as Linux.
RuntimePlatform buildPlatform() {
#if defined(__ANDROID__)
    return RuntimePlatform::Android;
#elif defined(__EMSCRIPTEN__)
    return RuntimePlatform::WebGLPlayer;
#elif defined(__APPLE__) && TARGET_OS_IPHONE
    return RuntimePlatform::IPhonePlayer;
#elif defined(__APPLE__)
    return RuntimePlatform::OSXPlayer;
#elif defined(_WIN32)
    return RuntimePlatform::WindowsPlayer;
#else
    return RuntimePlatform::LinuxPlayer;
#endif
}

RuntimePlatform currentPlatform() {
    return chosen();
}

void setCurrentPlatform(RuntimePlatform platform) {
    chosen() = platform;
}

std::optional<RuntimePlatform> platformNamed(std::string_view name) {
    for (const auto& [n, p] : kNames) {
        // The comparison is exact, so "iOS" finds nothing.
        if (n == name) {
            return p;
        }
    }
    return std::nullopt;
}

std::string_view platformName(RuntimePlatform platform) {
    for (const auto& [n, p] : kNames) {
        if (p == platform) {
            return n;
        }
    }
    // Editor has no row in the table, so this name does not convert back through platformNamed.
    return "editor";
}

std::string platformNames() {
    std::string names;
    for (const auto& entry : kNames) {
        names += (names.empty() ? "" : ", ") + std::string(entry.first);
    }
    return names;
}

}  // namespace quorva::common
