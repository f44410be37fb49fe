#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "account/uploader/DataItems/ImageItem.h"
#include "common/config/ConfigItems.h"
#include "common/context/MediatedView.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/ioc/EventKey.h"
#include "platform/photopicker/IPhotoPicker.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"

namespace quorva::account {

// The picker pop-up: the photo button browses, the picked square shows as
// the preview, Save tests the picked file and hands the item on. Every error
// travels as ERROR_EVENT; Close, Cancel and a cancelled picker as
// CLICK_CLOSE_EVENT. Save reads only what the picker produced.
class UploaderView : public common::CloneableView<UploaderView> {
  public:
    using SystemClock = std::chrono::system_clock;
    static constexpr ioc::Key<> CLICK_CLOSE_EVENT{"CLICK_CLOSE_EVENT"};
    static constexpr ioc::Key<DataItems::ImageItem> CLICK_SAVE_EVENT{"CLICK_SAVE_EVENT"};
    static constexpr ioc::Key<std::string> ERROR_EVENT{"ERROR_EVENT"};
    static constexpr const char* kNotSupported = "Not Supported For WegGL";

    void Init();
    void CleanUp();
    void UpdateView() {}

    void OnClickClose();
    void OnClickPhoto();
    void OnClickSave();

    // Save's tests in order: the item, or the error text. bytes: what the
    // picker gives for path (none when it did not produce that file).
    static std::variant<DataItems::ImageItem, std::string> MakeItem(
        const std::string& path, const std::optional<std::vector<std::uint8_t>>& bytes,
        SystemClock::time_point now);
    // "avatar_" and the local time as yyyyMMddHHmmssffff.
    static std::string FileNameAt(SystemClock::time_point now);

    engine::Ref<ui::Button> CloseButton;   // optional
    engine::Ref<ui::Button> CancelButton;  // optional
    engine::Ref<ui::Button> SaveButton;    // optional
    engine::Ref<ui::Button> PhotoButton;   // optional
    engine::Ref<ui::Image> pictureInScene;
    std::string ImageFilePath;
    std::optional<common::ImageConfigItem> ImageConfig;
    // Handed over by the mediator.
    engine::NotCopied<std::shared_ptr<photopicker::IPhotoPicker>> picker;
    engine::NotCopied<std::function<SystemClock::time_point()>> now;

  private:
    void OnImageSelect(const std::string& path);
    void OnError(const std::string& text);
    void ShowTextureOnScreen();

    engine::NotCopied<std::shared_ptr<std::vector<photopicker::Subscription>>> subscriptions_;
};

}  // namespace quorva::account
