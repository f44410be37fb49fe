/*
 * Prepares a row by calling Init on each of its stickers, passing over empty references.
 */
#include "common/room_views/chat/GridChatStickerVO.h"

#include "platform/ui/ClassRegistry.h"

namespace quorva::common {

void GridChatStickerVO::Init() {
    for (const auto& sticker : ListSticker) {
        if (auto* s = sticker.get()) {
            s->Init();
        }
    }
}

}  // namespace quorva::common
