#pragma once

#include "common/context/MediatedView.h"
#include "platform/engine/Ref.h"
#include "platform/ioc/EventKey.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace quorva::social {

// The friends window's root: the close buttons (both optional) and the chat
// zoom, which moves the right panel's left edge between 455 (normal) and 0
// (enlarged). ChangeSize sets the width from outside and leaves the toggle's
// flag alone, so the next press acts on the flag's old value.
class MobileFriendView : public common::CloneableView<MobileFriendView> {
  public:
    static constexpr ioc::Key<> CLICK_ON_CLOSE_BUTTON{"click_on_close_button"};
    static constexpr float kNormalLeft = 455;
    static constexpr float kZoomLeft = 0;

    void Init();
    void OnCloseButtonClick();
    void OnClickZoomChat();
    void ChangeSize(bool zoom);

    engine::Ref<ui::Button> CloseButton;            // optional
    engine::Ref<ui::Button> CloseBackgroundButton;  // optional
    engine::Ref<ui::Button> BtnZoomChat;
    engine::Ref<ui::RectTransform> RightPanel;
    bool isZoom = false;

  private:
    void setLeft(float left);
};

}  // namespace quorva::social
