#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/photopicker/IPhotoPicker.h"
#include "platform/photopicker/PhotoIntake.h"
#include "platform/photopicker/PickerHub.h"

namespace quorva::photopicker {

// Test double: records the calls and sends what a test scripts, from poll()
// like the real picker. A browse runs the scripted answer, if any.
class ScriptedPhotoPicker final : public IPhotoPicker {
  public:
    struct Browse {
        bool crop;
        int aspectX;
        int aspectY;
    };

    void checkPermissions() override { ++permissionChecks_; }
    void browseImage(bool crop, int aspectX, int aspectY) override;
    Subscription subscribe(PickerHandlers handlers) override {
        return hub_.subscribe(std::move(handlers));
    }
    void poll() override { hub_.poll(); }
    std::optional<std::vector<std::uint8_t>> readPicked(const std::string& path) const override {
        return files_.read(path);
    }

    // Run on every browse (after it is recorded).
    void onBrowse(std::function<void(ScriptedPhotoPicker&)> answer) { answer_ = std::move(answer); }
    // Scripted notifications, delivered at the next poll().
    void selected(const std::string& path) { hub_.selected(path, 0); }
    void loaded(const std::string& path, image::Image picture) {
        hub_.loaded(path, std::move(picture), 0);
    }
    void error(const std::string& text) { hub_.error(text); }
    void cancelled() { hub_.cancelled(); }
    // Treats the file at path, as it is now, as one this picker wrote.
    void produced(const std::string& path);
    // Runs takePhoto on chosen into folder and scripts its notifications.
    void pick(const std::string& chosen, const std::filesystem::path& folder);

    const std::vector<Browse>& browses() const { return browses_; }
    int permissionChecks() const { return permissionChecks_; }
    std::size_t subscribers() const { return hub_.subscribers(); }

  private:
    PickerHub hub_;
    PickedFiles files_;
    std::function<void(ScriptedPhotoPicker&)> answer_;
    std::vector<Browse> browses_;
    int permissionChecks_ = 0;
};

}  // namespace quorva::photopicker
