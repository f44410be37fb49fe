#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/videocall/ICallFactory.h"
#include "platform/videocall/WebRtcCallFactory.h"

namespace quorva::videocall {

// The GStreamer backend behind a library opened at run time: nothing of the
// media stack is mapped until the first ensureInit, camera list or call asks
// for it; from then on every call goes to the library's factory. Options are
// read when the library opens. A library that does not open fails ensureInit
// with the reason, lists no camera and makes no call. Main thread only.
class PluginCallFactory final : public ICallFactory {
  public:
    PluginCallFactory(std::string libraryPath, std::function<WebRtcOptions()> options);

    void ensureInit(std::function<void()> onReady,
                    std::function<void(const std::string&)> onFailed) override;
    std::unique_ptr<ICall> createCall(const NetworkConfig& config) override;
    std::vector<std::string> videoDevices() const override;
    bool canSelectVideoDevice() const override;
    std::string defaultVideoDevice() const override;

    // Whether the library has been opened.
    bool loaded() const { return backend_ != nullptr; }

  private:
    ICallFactory* backend() const;

    std::string path_;
    std::function<WebRtcOptions()> options_;
    mutable bool tried_ = false;
    mutable std::string failure_;
    mutable std::unique_ptr<ICallFactory> backend_;
};

}  // namespace quorva::videocall
