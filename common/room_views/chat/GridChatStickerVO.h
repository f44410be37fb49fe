#pragma once

#include <memory>
#include <vector>

#include "common/room_views/chat/ChatStickerVO.h"

namespace quorva::common {

// One row of sticker buttons, in order.
class GridChatStickerVO : public engine::Component {
  public:
    GridChatStickerVO() = default;
    GridChatStickerVO(const GridChatStickerVO& other);
    std::unique_ptr<engine::Component> clone() const override;
    void remapReferences(const engine::CloneMap& map) override;

    void Init();

    std::vector<engine::Ref<ChatStickerVO>> ListSticker;
};

}  // namespace quorva::common
