#pragma once

#include <functional>
#include <string>

#include "common/view_objects/AvatarBorderVO.h"
#include "common/view_objects/GiftAvatarVO.h"
#include "common/view_objects/SubTextVO.h"
#include "common/view_objects/UserStatusVO.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/Graphic.h"
#include "protocol/shared/UserItem.h"

namespace quorva::common {

// One row of the room user list. SetData fills what the user record holds
// (nested records that are missing leave their elements as they are) and
// replaces the row button's listeners, since rows are reused.
class UserListItemVO final : public ui::View<UserListItemVO> {
  public:
    static constexpr int kStatusLimit = 12;
    using ActionClick = std::function<void(const protocol::UserItem&)>;

    void Init();
    void SetData(const protocol::UserItem& data, int index, ActionClick actionClick);

    std::string BaseUrl;
    engine::Ref<ui::Button> mButton;
    engine::Ref<ui::Text> UserName;
    engine::Ref<SubTextVO> UserDesc;
    engine::Ref<ui::Image> UserAvatar;
    engine::Ref<engine::GameObject> ObjGiftHolder;
    engine::Ref<ui::Image> ImgGift;
    engine::Ref<GiftAvatarVO> GiftVO;
    engine::Ref<UserStatusVO> StatusVO;
    engine::Ref<AvatarBorderVO> GenderBorder;
    engine::Ref<ui::Image> AchievementBank;
    engine::Ref<engine::GameObject> IconHand;
    engine::Ref<engine::GameObject> IconMc;

  private:
    engine::NotCopied<engine::RoutineHandle> avatarLoad_;
    engine::NotCopied<engine::RoutineHandle> badgeLoad_;
};

}  // namespace quorva::common
