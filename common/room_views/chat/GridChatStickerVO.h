#pragma once

#include <memory>
#include <vector>

#include "common/room_views/chat/ChatStickerVO.h"
#include "platform/ui/ClassRegistry.h"

namespace quorva::common {

// One row of sticker buttons, in order.
class GridChatStickerVO : public ui::View<GridChatStickerVO> {
  public:
    GridChatStickerVO() = default;

    void Init();

    std::vector<engine::Ref<ChatStickerVO>> ListSticker;
};

}  // namespace quorva::common
