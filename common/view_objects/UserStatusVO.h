#pragma once

#include <map>
#include <string>

#include "common/view_objects/HoverInfoVO.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

namespace quorva::common {

// The online-status dot: invisible for a user who is not logged in, else the
// sprite of the status key ("active", "away"); an unknown key keeps the dot.
// The optional caption names the status with a capital first letter.
class UserStatusVO final : public ui::View<UserStatusVO> {
  public:
    // Takes the own image when StatusImage is unset and fills the keys once.
    void onCreate() override;
    void ChangeStatus(bool isLogin, const std::string& key);

    engine::Ref<ui::Image> StatusImage;
    engine::Ref<HoverInfoVO> InfoVO;  // may be absent
    ui::SpritePtr SprActive;
    ui::SpritePtr SprAway;
    ui::SpritePtr SprDoNotDisturb;
    ui::SpritePtr SprInvisible;
    std::map<std::string, ui::SpritePtr> statusDict;
};

}  // namespace quorva::common
