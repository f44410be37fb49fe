#include "common/view_objects/SubPlayerVO.h"

#include "common/images/LoadRemoteImage.h"
#include "platform/ui/RichText.h"

namespace quorva::common {

void SubPlayerVO::SetData(const std::string& avatarKey, const std::string& name) {
    if (auto* text = TxtUserName.get()) {
        text->setText(ui::escapeRichText(name));
    }
    // A later picture of the same image wins: the earlier load stops.
    load_.stop();
    load_ = startRoutine(LoadRemoteImage::RealLoadImageSprite(avatarKey, ImgAvatar, true));
}

}  // namespace quorva::common
