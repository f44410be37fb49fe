#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Graphic.h"

namespace quorva::common {

// Holds a gift's picture and name for a template; no behaviour.
class RoomChatItemView : public engine::Component {
  public:
    RoomChatItemView() = default;
    RoomChatItemView(const RoomChatItemView& other)
        : engine::Component(other), GiftImage(other.GiftImage), GiftName(other.GiftName) {}
    std::unique_ptr<engine::Component> clone() const override {
        return std::make_unique<RoomChatItemView>(*this);
    }
    void remapReferences(const engine::CloneMap& map) override;

    engine::Ref<ui::Image> GiftImage;
    engine::Ref<ui::Text> GiftName;
};

}  // namespace quorva::common
