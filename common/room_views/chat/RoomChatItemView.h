#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/Graphic.h"

namespace quorva::common {

// Holds a gift's picture and name for a template; no behaviour.
class RoomChatItemView : public ui::View<RoomChatItemView> {
  public:
    RoomChatItemView() = default;

    engine::Ref<ui::Image> GiftImage;
    engine::Ref<ui::Text> GiftName;
};

}  // namespace quorva::common
