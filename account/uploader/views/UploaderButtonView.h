#pragma once

#include <memory>
#include <vector>

#include "common/context/MediatedView.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/image/Image.h"
#include "platform/ioc/EventKey.h"
#include "platform/photopicker/IPhotoPicker.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"

namespace quorva::account {

// A stand-alone button that browses for a picture and previews the loaded
// one in its own image (a grey placeholder until then); it uploads nothing.
class UploaderButtonView : public common::CloneableView<UploaderButtonView> {
  public:
    static constexpr ioc::Key<> CLICK_EVENT{"CLICK_EVENT"};

    void Init();
    void CleanUp();
    void UpdateView() {}
    void OnClickButton();

    // The built-in 64 × 64 grey-scale placeholder, as PNG bytes.
    static const std::vector<std::uint8_t>& PlaceholderPng();

    engine::Ref<ui::Button> ClickButton;  // optional
    engine::Ref<ui::Image> pictureInScene;
    engine::NotCopied<std::shared_ptr<photopicker::IPhotoPicker>> picker;

  private:
    void Show(image::Image picture, const char* name);

    engine::NotCopied<std::shared_ptr<std::vector<photopicker::Subscription>>> subscriptions_;
};

}  // namespace quorva::account
