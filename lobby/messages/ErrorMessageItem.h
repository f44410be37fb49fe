#pragma once

#include <memory>
#include <string>

#include "common/behaviours/IErrorMessageItem.h"
#include "platform/engine/Component.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/Graphic.h"

namespace quorva::lobby {

// One toast line: its text over a background as high as the text, faded as a whole. A faded
// line stays in place, transparent.
class ErrorMessageItem : public ui::View<ErrorMessageItem>, public common::IErrorMessageItem {
  public:
    // Space the background keeps around the text's height.
    static constexpr float kBackgroundPadding = 20;

    ErrorMessageItem() = default;

    void SetData(const std::string& msg) override;
    void FadeOut(float duration) override;

    // Runs the fade on the scene's scaled time.
    void onUpdate() override;

    engine::Ref<ui::CanvasGroup> cGroup;
    engine::Ref<ui::Image> imgBackground;
    engine::Ref<ui::Text> txtMessage;

  private:
    // Made on the first fade; a copy makes its own.
    engine::NotCopied<std::shared_ptr<tween::Tweener>> tweener_;
};

}  // namespace quorva::lobby
