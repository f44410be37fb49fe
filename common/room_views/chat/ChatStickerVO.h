#pragma once

#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

namespace quorva::common {

// One sticker button: its key and picture. Callers attach the click.
class ChatStickerVO : public ui::View<ChatStickerVO> {
  public:
    ChatStickerVO() = default;

    // Takes the own button when none is set, with keyboard navigation off.
    void Init();
    void SetData(const std::string& key, const ui::SpriteSource* sprites,
                 const std::string& baseURL);

    engine::Ref<ui::Text> TxtStickerName;
    engine::Ref<ui::Image> ImgSticker;
    engine::Ref<ui::Button> BtnClick;
};

}  // namespace quorva::common
