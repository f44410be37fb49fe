/*
 * Fills one sticker button. Init settles which button takes the click, and SetData then shows a
 * key and its picture, skipping a text or image that is not set.
 */
#include "common/room_views/chat/ChatStickerVO.h"

#include "common/room_views/chat/ChatPictures.h"
#include "platform/log/Log.h"
#include "platform/ui/ClassRegistry.h"

namespace quorva::common {

void ChatStickerVO::Init() {
    // A button that is already set, by a template or an earlier Init, is kept with its navigation
    // unchanged.
    if (BtnClick.get() != nullptr) {
        return;
    }
    if (auto* own = gameObject().getComponent<ui::Button>()) {
        BtnClick = engine::Ref<ui::Button>(own);
        own->setNavigation(ui::NavigationMode::None);
    }
}

void ChatStickerVO::SetData(const std::string& key, const ui::SpriteSource* sprites,
                            const std::string& baseURL) {
    if (auto* name = TxtStickerName.get()) {
        name->setText(key);
    }
    log::info("ChatStickerVO::" + key + " baseURL::" + baseURL);
    if (auto* image = ImgSticker.get()) {
        image->setSprite(ChatPictures::Find(sprites, key));
    }
}

}  // namespace quorva::common
