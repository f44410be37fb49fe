/*
 * Declares a hover switch whose two pointer handlers share one helper, so entering and leaving act
 * on the same list of objects; nothing here sets their state before the first pointer event.
 */
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/PointerEvents.h"

namespace quorva::common {

// Shows its objects while the pointer is over its area.
class RoomChatCheckPointer : public ui::View<RoomChatCheckPointer>,
                             public ui::PointerEnterHandler,
                             public ui::PointerExitHandler {
  public:
    RoomChatCheckPointer() = default;

    void onPointerEnter(const ui::PointerEventData& e) override;
    void onPointerExit(const ui::PointerEventData& e) override;

    // Entries may be empty; showAll skips them.
    std::vector<engine::Ref<engine::GameObject>> ListTransforms;

  private:
    void showAll(bool on);
};

}  // namespace quorva::common
