#pragma once

namespace quorva::ui {
class ClassRegistry;
}

namespace quorva::common {

// Registers the VIP gift panel, the seat gift overlay and the skeleton
// graphic their templates carry. The rooms that show the panel bind its
// mediator themselves.
void RegisterRoomGiftClasses(ui::ClassRegistry& registry);

}  // namespace quorva::common
