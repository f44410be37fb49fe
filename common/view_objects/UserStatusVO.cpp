/*
 * Turns a login flag and a status key into a dot sprite and a hover caption. onCreate copies the
 * sprite fields into the key table, so they must be set before it runs, and ChangeStatus reads the
 * table and not the fields.
 */
#include "common/view_objects/UserStatusVO.h"

#include <cctype>

namespace quorva::common {

void UserStatusVO::onCreate() {
    if (!StatusImage) {
        StatusImage = getComponent<ui::Image>();
    }
    if (statusDict.empty()) {
        statusDict = {{"active", SprActive}, {"away", SprAway}};
    }
}

void UserStatusVO::ChangeStatus(bool isLogin, const std::string& key) {
    std::string caption = key;
    if (!isLogin) {
        caption = "offline";
        if (StatusImage) {
            StatusImage->setSprite(SprInvisible);
        }
    } else if (const auto found = statusDict.find(key); found != statusDict.end()) {
        if (StatusImage) {
            StatusImage->setSprite(found->second);
        }
    }
    // The caption follows the key even when the lookup found no sprite: "busy" leaves the dot as
    // it was but reads "Busy".
    if (auto* info = InfoVO.get()) {
        if (!caption.empty()) {
            // toupper is undefined for negative values other than EOF, hence the cast to unsigned
            // char.
            caption[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(caption[0])));
        }
        info->SetData(caption);
    }
}

}  // namespace quorva::common
