#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/FrameTexture.h"
#include "platform/videocall/ICall.h"

namespace quorva::videocall {

// Entry point of the video-call library: readiness, calls, cameras, and the
// copy of frames into textures. Main thread only.
class ICallFactory {
  public:
    virtual ~ICallFactory() = default;

    // Calls exactly one of the two, possibly before returning.
    virtual void ensureInit(std::function<void()> onReady,
                            std::function<void(const std::string&)> onFailed) = 0;
    // None when the library is not ready or cannot make a call.
    virtual std::unique_ptr<ICall> createCall(const NetworkConfig& config) = 0;

    // Camera names in the library's order.
    virtual std::vector<std::string> videoDevices() const = 0;
    virtual bool canSelectVideoDevice() const = 0;
    // Empty when there is no camera.
    virtual std::string defaultVideoDevice() const = 0;

    // Copies an ABGR frame into `texture`, making it on first use and
    // resizing the same object when the size changes. The rows are stored
    // bottom first, so an image turned 180 degrees about X (as the stage
    // draws video) shows the picture upright. False for a malformed frame
    // (texture untouched).
    virtual bool copyFrame(const VideoFrame& frame,
                           std::shared_ptr<render::FrameTexture>& texture) const;
};

// The copy every factory shares; `rowsReversed` stores the bottom row first.
bool copyFrameInto(const VideoFrame& frame, std::shared_ptr<render::FrameTexture>& texture,
                   bool rowsReversed = false);

}  // namespace quorva::videocall
