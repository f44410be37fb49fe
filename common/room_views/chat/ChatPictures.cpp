#include "common/room_views/chat/ChatPictures.h"

namespace quorva::common {

ui::SpritePtr ChatPictures::Find(const ui::SpriteSource* sprites, const std::string& name) {
    if (sprites == nullptr || name.empty()) {
        return nullptr;
    }
    if (auto found = sprites->sprite(name)) {
        return found;
    }
    return sprites->sprite(std::string(kStickerSheet) + name);
}

}  // namespace quorva::common
