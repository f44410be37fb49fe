#include "common/room_views/chat/RoomChatItemView.h"

#include "platform/ui/ClassRegistry.h"

namespace quorva::common {

void RoomChatItemView::remapReferences(const engine::CloneMap& map) {
    ui::ClassRegistry::global().remapFields(*this, map);
}

}  // namespace quorva::common
