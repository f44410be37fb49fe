#pragma once

#include <memory>
#include <optional>

#include "common/config/IConfigModel.h"
#include "common/context/MediatedView.h"
#include "common/models/IMainUserModel.h"
#include "common/models/SoundModel.h"
#include "common/view_objects/AvatarBorderVO.h"
#include "common/view_objects/UserStatusVO.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/ioc/EventKey.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "protocol/shared/UserItem.h"

namespace quorva::common {

// The room user card: the shown user's picture, name, status, last gift and
// achievement, and the actions on that user. The kick buttons show, and are
// wired, only for an administrator viewer, or an operator viewer on a plain
// user.
class RoomUserInfoView : public CloneableView<RoomUserInfoView> {
  public:
    enum class Role { user = 0, ops = 1, amin = 2 };

    static constexpr ioc::Key<> CLICK_CLOSE_EVENT{"CLICK_CLOSE_EVENT"};
    static constexpr ioc::Key<> CLICK_FRIEND_EVENT{"CLICK_FRIEND_EVENT"};
    static constexpr ioc::Key<> CLICK_GIVE_EVENT{" CLICK_GIVE_EVENT"};
    static constexpr ioc::Key<> CLICK_WHERE_EVENT{"CLICK_WHERE_EVENT"};
    static constexpr ioc::Key<> CLICK_GIFT_EVENT{"CLICK_GIFT_EVENT"};
    static constexpr ioc::Key<> CLICK_KICK_USER_EVENT{"CLICK_KICK_USER_EVENT"};
    static constexpr ioc::Key<> CLICK_KICK_IP_EVENT{"CLICK_KICK_IP_EVENT"};

    void Init();
    void InitOtherInfo();
    void RoomUserUpdate();
    static Role CheckRole(const protocol::UserItem& user);
    // Whether a viewer of that role sees the kick buttons on a user of that role.
    static bool ShowsKick(Role viewer, Role shown);

    engine::Ref<ui::Button> BtnClose;
    engine::Ref<ui::Button> BtnBG;
    engine::Ref<ui::Image> AvatarImage;
    engine::Ref<AvatarBorderVO> AvatarBorder;
    engine::Ref<ui::Text> TxtName;
    engine::Ref<ui::Image> ImgGift;
    engine::Ref<ui::Button> BtnGift;
    engine::Ref<engine::GameObject> BankObj;
    engine::Ref<ui::Image> BankImage;
    engine::Ref<UserStatusVO> StatusVO;
    engine::Ref<ui::Text> TxtDesc;
    engine::Ref<ui::Button> BtnKickUser;
    engine::Ref<ui::Button> BtnKickIP;
    engine::Ref<ui::Button> BtnFriendDetail;
    engine::Ref<ui::Button> BtnGive;
    engine::Ref<ui::Button> BtnWhere;
    engine::Ref<ui::Text> TxtWhere;
    engine::Ref<ui::Button> BtnBlock;
    engine::Ref<ui::Button> BtnChat;
    engine::Ref<engine::GameObject> CoverObj;

    engine::NotCopied<std::shared_ptr<IMainUserModel>> mainUserModel;
    engine::NotCopied<protocol::UserItem> otherUserItem;
    engine::NotCopied<std::shared_ptr<ISoundModel>> roomSoundModel;
    engine::NotCopied<std::shared_ptr<IConfigModel>> configModel;
    Role myRole = Role::user;
    Role otherRole = Role::user;

  private:
    void wire(ui::Button* button, const ioc::Key<>* key);
    std::string baseUrl() const;
    void loadAchievement();

    engine::NotCopied<engine::RoutineHandle> avatarLoad_;
    engine::NotCopied<engine::RoutineHandle> giftLoad_;
    engine::NotCopied<engine::RoutineHandle> badgeLoad_;
};

}  // namespace quorva::common
