/*
 * Fills the key-to-sprite map on creation, keeping an image or map already set; while the map is
 * empty, ChangeGender changes nothing. Later changes to the Border fields don't reach the map.
 */
#include "common/view_objects/AvatarBorderVO.h"

namespace quorva::common {

void AvatarBorderVO::onCreate() {
    if (!BorderImage) {
        BorderImage = getComponent<ui::Image>();
    }
    if (genderBorderDict.empty()) {
        genderBorderDict = {{"none", BorderGay}, {"male", BorderMale}, {"female", BorderFemale}};
    }
}

void AvatarBorderVO::ChangeGender(const std::string& key) {
    const auto found = genderBorderDict.find(key.empty() ? std::string("none") : key);
    if (found != genderBorderDict.end() && BorderImage) {
        BorderImage->setSprite(found->second);
    }
}

}  // namespace quorva::common
