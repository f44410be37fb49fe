#pragma once

#include <memory>

#include "platform/photopicker/IPathPrompt.h"

namespace quorva::photopicker {

// The desktop's own file chooser through the XDG desktop portal
// (org.freedesktop.portal.FileChooser.OpenFile over the session bus, PNG and
// JPEG filters). When the bus or the portal does not answer, the fallback
// prompt asks instead. The portal's answer arrives in pump().
class PortalFileChooser final : public IPathPrompt {
  public:
    explicit PortalFileChooser(std::shared_ptr<IPathPrompt> fallback);
    ~PortalFileChooser() override;
    PortalFileChooser(const PortalFileChooser&) = delete;
    PortalFileChooser& operator=(const PortalFileChooser&) = delete;

    void ask(Answer answer) override;
    void pump() override;

    // Whether the last ask went to the portal (false: to the fallback).
    bool usedPortal() const { return usedPortal_; }

  private:
    struct Bus;
    std::shared_ptr<IPathPrompt> fallback_;
    std::unique_ptr<Bus> bus_;
    bool usedPortal_ = false;
};

}  // namespace quorva::photopicker
