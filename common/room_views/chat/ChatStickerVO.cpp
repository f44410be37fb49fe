#include "common/room_views/chat/ChatStickerVO.h"

#include "common/room_views/chat/ChatPictures.h"
#include "platform/log/Log.h"
#include "platform/ui/ClassRegistry.h"

namespace quorva::common {

ChatStickerVO::ChatStickerVO(const ChatStickerVO& other)
    : engine::Component(other),
      TxtStickerName(other.TxtStickerName),
      ImgSticker(other.ImgSticker),
      BtnClick(other.BtnClick) {}

std::unique_ptr<engine::Component> ChatStickerVO::clone() const {
    return std::make_unique<ChatStickerVO>(*this);
}

void ChatStickerVO::remapReferences(const engine::CloneMap& map) {
    ui::ClassRegistry::global().remapFields(*this, map);
}

void ChatStickerVO::Init() {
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
