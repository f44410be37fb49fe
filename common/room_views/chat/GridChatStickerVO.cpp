#include "common/room_views/chat/GridChatStickerVO.h"

#include "platform/ui/ClassRegistry.h"

namespace quorva::common {

GridChatStickerVO::GridChatStickerVO(const GridChatStickerVO& other)
    : engine::Component(other), ListSticker(other.ListSticker) {}

std::unique_ptr<engine::Component> GridChatStickerVO::clone() const {
    return std::make_unique<GridChatStickerVO>(*this);
}

void GridChatStickerVO::remapReferences(const engine::CloneMap& map) {
    ui::ClassRegistry::global().remapFields(*this, map);
}

void GridChatStickerVO::Init() {
    for (const auto& sticker : ListSticker) {
        if (auto* s = sticker.get()) {
            s->Init();
        }
    }
}

}  // namespace quorva::common
