#pragma once

#include <string>

#include "platform/ui/Sprite.h"

namespace quorva::common {

// Pictures the chat screens take from the loaded packs by name. A sticker key
// names its picture; the packs hold it on the "stickers" sheet.
struct ChatPictures {
    static constexpr std::string_view kStickerSheet = "stickers/";

    // The picture named name, else the sticker of that key; none when absent.
    static ui::SpritePtr Find(const ui::SpriteSource* sprites, const std::string& name);
};

}  // namespace quorva::common
