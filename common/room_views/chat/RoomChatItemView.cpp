#include "common/room_views/chat/RoomChatItemView.h"

#include "platform/ui/ClassRegistry.h"

namespace quorva::common {}  // namespace quorva::common
