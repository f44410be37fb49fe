#pragma once

#include <string>

#include "platform/ui/Sprite.h"

namespace quorva::common {

// Pictures the chat screens take from the loaded packs by name. A sticker key
// ("00", "01", ...) names its picture, which the packs hold on the "stickers"
// sheet.
struct ChatPictures {
    static constexpr std::string_view kStickerSheet = "stickers/";

    // The sticker of a key (digits only), else the picture of that name.
    static ui::SpritePtr Find(const ui::SpriteSource* sprites, const std::string& name);
};

}  // namespace quorva::common
