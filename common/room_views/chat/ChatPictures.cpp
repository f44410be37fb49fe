/*
 * Looks up a chat picture by name, sending names made only of digits to the sticker sheet, so "07"
 * becomes "stickers/07".
 */
#include "common/room_views/chat/ChatPictures.h"

#include <algorithm>
#include <cctype>

namespace quorva::common {

ui::SpritePtr ChatPictures::Find(const ui::SpriteSource* sprites, const std::string& name) {
    // The empty name must stop here: all_of is true for an empty range, so it would pass as a
    // sticker key.
    if (sprites == nullptr || name.empty()) {
        return nullptr;
    }
    const bool stickerKey = std::all_of(name.begin(), name.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) != 0;
    });
    return sprites->sprite(stickerKey ? std::string(kStickerSheet) + name : name);
}

}  // namespace quorva::common
