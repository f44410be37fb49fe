/*
 * Lists and looks up cameras through the call factory, and tests or requests the microphone and
 * camera permissions. The permission tests and the request routines go through the same granted
 * check, so outside Android a request ends after one frame without touching the platform service.
 * The routines report no result: after one has finished, the caller learns the outcome from
 * HasAudioPermission or HasVideoPermission.
 */
#include "videochat/views/webcam/WebcamHelper.h"

#include <algorithm>
#include <cctype>

#include "common/config/RuntimePlatform.h"
#include "platform/log/Log.h"

namespace quorva::videochat {
namespace {

// Sizes are compared first because std::equal reads as many characters of b as a has. The casts
// matter: std::tolower is undefined for a negative char, which bytes outside ASCII can be.
// "FrontCam" equals "frontcam".
bool sameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

bool granted(const permissions::IPermissions* platform, const char* name) {
    if (common::currentPlatform() != common::RuntimePlatform::Android) {
        return true;
    }
    // On Android a missing service counts as not granted.
    return platform != nullptr && platform->isGranted(name);
}

// Asks for `name` when it is missing and waits for the answer.
engine::Routine request(std::shared_ptr<permissions::IPermissions> platform, const char* name,
                        const char* asking, const char* answered) {
    if (granted(platform.get(), name)) {
        co_await engine::waitNextFrame();
        co_return;
    }
    if (!platform) {
        log::warning("WebcamHelper:: no permission service to ask for " + std::string(name));
        co_await engine::waitNextFrame();
        co_return;
    }
    log::info(std::string("WebcamHelper:: ") + asking);
    // Shared with the callback, because the answer may come after the routine has given up
    // waiting; a late write then still lands in live memory. An empty value means no answer so
    // far.
    auto answer = std::make_shared<std::optional<bool>>();
    platform->request(name, [answer](bool yes) { *answer = yes; });
    constexpr float step = 0.1F;
    // Polls every 0.1 s, so an answer is noticed up to one step late, and 30 s comes to about 300
    // steps. The time is summed from the steps, not read from a clock.
    for (float waited = 0; !answer->has_value() && waited < WebcamHelper::ANSWER_WAIT_SECONDS;
         waited += step) {
        co_await engine::waitRealSeconds(step);
    }
    log::info(std::string("WebcamHelper:: ") + answered +
              (!answer->has_value() ? "no answer" : (**answer ? "granted" : "refused")));
    co_await engine::waitNextFrame();
}

}  // namespace

std::vector<std::string> WebcamHelper::GetVideoDevices(const videocall::ICallFactory& factory) {
    // The default entry is there even when no camera can be chosen, so the list is never empty.
    // With cameras A and B the result is Default, A, B, which puts the library's camera 0 at index
    // 1.
    std::vector<std::string> names{std::string(DEFAULT_DEVICE)};
    if (CanSelectVideoDevice(factory)) {
        const auto cameras = factory.videoDevices();
        names.insert(names.end(), cameras.begin(), cameras.end());
    }
    return names;
}

bool WebcamHelper::CanSelectVideoDevice(const videocall::ICallFactory& factory) {
    return factory.canSelectVideoDevice();
}

bool WebcamHelper::IsVideoDeviceExist(const videocall::ICallFactory& factory,
                                      const std::optional<std::string>& name) {
    // No name or an empty one is no camera; the library is not asked.
    if (!name || name->empty()) {
        return false;
    }
    const auto cameras = factory.videoDevices();
    return std::any_of(cameras.begin(), cameras.end(),
                       [&](const std::string& camera) { return sameIgnoringCase(camera, *name); });
}

bool WebcamHelper::HasAudioPermission(const permissions::IPermissions* platform) {
    return granted(platform, AUDIO_PERMISSION);
}

bool WebcamHelper::HasVideoPermission(const permissions::IPermissions* platform) {
    return granted(platform, CAMERA_PERMISSION);
}

engine::Routine WebcamHelper::RequestAudioPermission(
    std::shared_ptr<permissions::IPermissions> platform) {
    return request(std::move(platform), AUDIO_PERMISSION, "Requesting microphone permissions",
                   "microphone permission: ");
}

engine::Routine WebcamHelper::RequestVideoPermission(
    std::shared_ptr<permissions::IPermissions> platform) {
    return request(std::move(platform), CAMERA_PERMISSION, "Requesting camera permissions",
                   "camera permission: ");
}

engine::Routine WebcamHelper::RequestPermissions(
    engine::Component& host, std::shared_ptr<permissions::IPermissions> platform, bool audio,
    bool video) {
    // The microphone request has to finish or time out before the camera request starts, so the
    // two waits add up. The service pointer is copied into each routine, as both may need it.
    if (audio) {
        co_await host.startRoutine(RequestAudioPermission(platform));
    }
    if (video) {
        co_await host.startRoutine(RequestVideoPermission(platform));
    }
    co_await engine::waitNextFrame();
}

}  // namespace quorva::videochat
