#pragma once

#include <filesystem>
#include <memory>

#include "platform/photopicker/IPathPrompt.h"
#include "platform/photopicker/IPhotoPicker.h"
#include "platform/photopicker/PhotoIntake.h"
#include "platform/photopicker/PickerHub.h"

namespace quorva::photopicker {

// The desktop's picker: the path prompt chooses a file, which goes through
// takePhoto into folder; then "selected" and "loaded" with the written
// square, or "error" with the reason, or "cancelled". One browse at a time:
// a browse while the prompt is open is ignored.
class DesktopPhotoPicker final : public IPhotoPicker {
  public:
    DesktopPhotoPicker(std::filesystem::path folder, std::shared_ptr<IPathPrompt> prompt);

    void checkPermissions() override {}
    void browseImage(bool crop, int aspectX, int aspectY) override;
    Subscription subscribe(PickerHandlers handlers) override {
        return hub_.subscribe(std::move(handlers));
    }
    void poll() override;
    std::optional<std::vector<std::uint8_t>> readPicked(const std::string& path) const override {
        return files_.read(path);
    }

    // Processes a chosen path as a browse's answer does.
    void take(const std::string& chosen);

  private:
    std::filesystem::path folder_;
    std::shared_ptr<IPathPrompt> prompt_;
    PickerHub hub_;
    PickedFiles files_;
    std::shared_ptr<bool> asking_ = std::make_shared<bool>(false);
};

}  // namespace quorva::photopicker
