#pragma once

#include <string_view>

#include "common/context/MediatedView.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"

namespace quorva::lobby {

// The desktop create-room shell: its only control closes it.
class CreateRoomView final : public common::CloneableView<CreateRoomView> {
  public:
    static constexpr std::string_view CLICK_CLOSE_EVENT = "CLICK_CLOSE_EVENT";

    void init();

    engine::Ref<ui::Button> closeButton;
};

}  // namespace quorva::lobby
