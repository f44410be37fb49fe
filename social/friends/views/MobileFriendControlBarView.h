/*
 * Declares the bar's widgets, the data its owner fills in and one typed event key per button. Data
 * enters through the public fields, Init binds the buttons and draws, UpdateView draws again, and
 * clicks leave on the view's dispatcher with the payload type their key names.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "common/config/IConfigModel.h"
#include "common/context/IContextModel.h"
#include "common/context/MediatedView.h"
#include "common/crosscontext/FriendItemSuper.h"
#include "common/models/SoundModel.h"
#include "common/view_objects/AvatarBorderVO.h"
#include "common/view_objects/GiftAvatarVO.h"
#include "common/view_objects/SubTextVO.h"
#include "common/view_objects/UserStatusVO.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/ioc/EventKey.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "protocol/shared/UserItem.h"

namespace quorva::social {

// The bar above a private conversation ("FriendControlBarPrefab"): the other
// user's avatar, name, status text cut to 12, badge and last gift, and the
// detail, follow, give, gift, unfriend and block buttons, each bound once.
class MobileFriendControlBarView : public common::CloneableView<MobileFriendControlBarView> {
  public:
    static constexpr int kDescLimit = 12;
    // Carries the entry as held, which may be empty, since OnDetail does not check it.
    static constexpr ioc::Key<common::FriendEntry> CLICK_DETAIL_EVENT{"CLICK_DETAIL_EVENT"};
    static constexpr ioc::Key<protocol::RoomItem> CLICK_WHERE_EVENT{"CLICK_WHERE_EVENT"};
    static constexpr ioc::Key<protocol::UserItem> CLICK_GIVE_EVENT{"CLICK_GIVE_EVENT"};
    static constexpr ioc::Key<protocol::UserItem> CLICK_GIFT_EVENT{"CLICK_GIFT_EVENT"};
    // Unfriend and block carry the other user's key instead of the whole user.
    static constexpr ioc::Key<std::string> CLICK_UN_FRIEND_EVENT{"CLICK_UN_FRIEND_EVENT"};
    static constexpr ioc::Key<std::string> CLICK_BLOCK_FRIEND_EVENT{"CLICK_BLOCK_FRIEND_EVENT"};

    // Needs the fields below filled first, because it ends with a draw from them.
    void Init();
    // Can be called repeatedly; it binds no handlers.
    void UpdateView();

    engine::Ref<ui::Text> TxtUserName;
    engine::Ref<common::SubTextVO> TxtDesc;
    engine::Ref<ui::Image> ImgAvatar;
    engine::Ref<ui::Image> ImgAchievement;
    engine::Ref<engine::GameObject> GiftAvatarHolder;
    engine::Ref<common::AvatarBorderVO> BorderVO;
    engine::Ref<common::UserStatusVO> StatusVO;
    engine::Ref<common::GiftAvatarVO> GiftVO;
    engine::Ref<ui::Button> BtnDetail;
    engine::Ref<ui::Button> BtnWhere;
    engine::Ref<ui::Button> BtnGive;
    engine::Ref<ui::Button> BtnGift;
    engine::Ref<ui::Button> BtnUnFriend;
    engine::Ref<ui::Button> BtnBlock;

    // May be empty; then the draw changes nothing.
    common::FriendEntry FriendItemS;
    // These four may be null. A missing sound model means silent clicks, and a missing ImageConfig
    // an empty base address.
    std::shared_ptr<common::ISoundModel> soundModel;
    std::shared_ptr<common::ImageConfigItem> ImageConfig;
    std::shared_ptr<common::IContextModel> contextModel;
    std::shared_ptr<common::IConfigModel> configModel;

  private:
    std::optional<protocol::UserItem> other() const;
    void playClick();
    void click(ui::Button* button, void (MobileFriendControlBarView::*action)());
    void OnDetail();
    void OnWhere();
    void OnGive();
    void OnGift();
    void OnUnFriend();
    void OnBlock();

    // Held so that the next draw can stop a load still running. Avatar and badge have a handle
    // each, so replacing one picture does not end the other's load.
    engine::NotCopied<engine::RoutineHandle> avatarLoad_;
    engine::NotCopied<engine::RoutineHandle> badgeLoad_;
};

}  // namespace quorva::social
