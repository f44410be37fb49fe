#pragma once

#include <map>
#include <string>

#include "platform/engine/Ref.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

namespace quorva::common {

// The frame around an avatar, chosen by a gender key ("none", "male",
// "female"). An unknown key keeps the frame shown; the sprites are the
// template's.
class AvatarBorderVO final : public ui::View<AvatarBorderVO> {
  public:
    // Takes the own image when BorderImage is unset and fills the keys once.
    void onCreate() override;
    // An empty key is "none"; keys compare exactly.
    void ChangeGender(const std::string& key);

    engine::Ref<ui::Image> BorderImage;
    ui::SpritePtr BorderGay;
    ui::SpritePtr BorderMale;
    ui::SpritePtr BorderFemale;
    std::map<std::string, ui::SpritePtr> genderBorderDict;
};

}  // namespace quorva::common
