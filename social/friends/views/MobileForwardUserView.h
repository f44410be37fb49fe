#pragma once

#include <memory>
#include <optional>

#include "common/config/IConfigModel.h"
#include "common/context/MediatedView.h"
#include "common/view_objects/AvatarBorderVO.h"
#include "common/view_objects/GiftAvatarVO.h"
#include "common/view_objects/SubTextVO.h"
#include "common/view_objects/UserStatusVO.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Graphic.h"
#include "protocol/shared/UserItem.h"

namespace quorva::social {

// The forwarded user's compact card: avatar with gender frame, name (red for
// staff), status text cut to 12, online dot, achievement and last gift. No
// user hides the card's object; a later user does not show it again.
class MobileForwardUserView : public common::CloneableView<MobileForwardUserView> {
  public:
    static constexpr int kDescLimit = 12;

    void SetData(const std::optional<protocol::UserItem>& userItem);

    engine::Ref<ui::Image> ImgAvatar;
    engine::Ref<common::AvatarBorderVO> BorderAvatar;
    engine::Ref<ui::Text> UserNameText;
    engine::Ref<common::SubTextVO> DescText;
    engine::Ref<common::UserStatusVO> StatusVO;
    engine::Ref<ui::Image> BankAchiev;
    engine::Ref<engine::GameObject> ObjGiftHolder;
    engine::Ref<common::GiftAvatarVO> GiftVO;
    engine::Ref<ui::Image> ImgGift;
    engine::NotCopied<std::shared_ptr<common::IConfigModel>> configModel;

  private:
    std::string baseUrl() const;

    engine::NotCopied<engine::RoutineHandle> avatarLoad_;
    engine::NotCopied<engine::RoutineHandle> badgeLoad_;
};

}  // namespace quorva::social
