/*
 * Shows a gift's picture and sender, with an info panel that starts hidden and follows the pointer
 * entering and leaving.
 */
#include "common/view_objects/GiftAvatarVO.h"

#include "common/images/LoadRemoteImage.h"
#include "common/images/UrlHelper.h"
#include "platform/ui/RichText.h"

namespace quorva::common {

void GiftAvatarVO::onCreate() {
    if (auto* panel = PanelInfo.get()) {
        panel->setActive(false);
    }
}

void GiftAvatarVO::SetData(const std::string& baseUrl, const protocol::PlayGiftItem& data) {
    // Stops the routine of an earlier gift, so that its late result can't replace the new picture.
    _cor.stop();
    _cor = startRoutine(LoadRemoteImage::RealLoadImageSprite(
        UrlHelper::GetGiftUrl(baseUrl, data.GiftId.value_or("")), ImgGift, false));
    if (auto* text = mText.get()) {
        // Escaped so that markup in a sender's name is shown as text.
        text->setText(ui::escapeRichText("from: " + data.SenderName.value_or("")));
    }
}

void GiftAvatarVO::onPointerEnter(const ui::PointerEventData&) {
    if (auto* panel = PanelInfo.get()) {
        panel->setActive(true);
    }
}

void GiftAvatarVO::onPointerExit(const ui::PointerEventData&) {
    if (auto* panel = PanelInfo.get()) {
        panel->setActive(false);
    }
}

}  // namespace quorva::common
