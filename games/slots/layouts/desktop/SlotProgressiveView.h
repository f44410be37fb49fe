#pragma once

#include <memory>

#include "common/context/MediatedView.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "protocol/slots/SlotItems.h"

namespace quorva::games::slots {

// The desktop jackpot pools: the text inside each of five buttons shows a
// pool as a whole number, at once (a value that is not finite shows 0).
class SlotProgressiveView : public common::CloneableView<SlotProgressiveView> {
  public:
    void ProgressiveUpdate();

    engine::Ref<ui::Button> FiveButton;
    engine::Ref<ui::Button> SixButton;
    engine::Ref<ui::Button> SevenButton;
    engine::Ref<ui::Button> EightButton;
    engine::Ref<ui::Button> NineButton;
    engine::NotCopied<std::shared_ptr<protocol::slots::ProgressiveItem>> ProgressiveItem;
};

}  // namespace quorva::games::slots
