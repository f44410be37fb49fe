#pragma once

#include <functional>
#include <string>

#include "common/crosscontext/FriendItemSuper.h"
#include "common/view_objects/AvatarBorderVO.h"
#include "common/view_objects/GiftAvatarVO.h"
#include "common/view_objects/SubTextVO.h"
#include "common/view_objects/UserStatusVO.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/json/DateTime.h"
#include "platform/ui/Button.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/Graphic.h"
#include "protocol/shared/UserItem.h"

namespace quorva::social {

using SearchUserCellClickedDelegate = std::function<void(const protocol::UserItem& user)>;

// One search result: a friend list entry's layout (relationship or cut last
// message, time label, unread badge) or a plain user's (staff name in red).
// Names and texts from the server are escaped before any mark-up.
class SearchUserCellView final : public ui::View<SearchUserCellView> {
  public:
    using Time = json::DateTime::Time;
    static constexpr int kDescLimit = 12;

    // The friend layout's message: the blocks, then the friend row's texts.
    static std::string MessageOf(const common::FriendItemSuper& entry);

    void Init(const std::string& base);
    void SetData(const common::FriendEntry& friendItem, bool isSelected);
    void SetData(const protocol::UserItem& userItem, bool isSelect);
    void Select(bool on);
    std::string GetUserKey() const;

    engine::NotCopied<SearchUserCellClickedDelegate> SearchUserCellClickHandler;
    engine::Ref<engine::GameObject> BG;
    engine::Ref<ui::Button> clickButton;  // optional
    engine::Ref<ui::Image> ImgAvatar;
    engine::Ref<common::AvatarBorderVO> BorderAvatar;
    engine::Ref<ui::Text> UserNameText;
    engine::Ref<common::SubTextVO> DescText;
    engine::Ref<common::SubTextVO> MessageText;
    engine::Ref<ui::Text> TimeText;
    engine::Ref<ui::Text> MessageCountText;
    engine::Ref<ui::Image> ImgCountText;
    engine::Ref<common::UserStatusVO> StatusVO;
    engine::Ref<ui::Image> BankAchiev;
    engine::Ref<engine::GameObject> ObjGiftHolder;
    engine::Ref<ui::Image> ImgGift;
    engine::Ref<common::GiftAvatarVO> GiftVO;
    protocol::UserItem mUserItem;
    std::string baseUrl;
    // The clock the time label reads; the system's by default.
    engine::NotCopied<std::function<Time()>> now;

  private:
    void parts(const protocol::UserItem& user, const std::string& name);

    engine::NotCopied<engine::RoutineHandle> avatarLoad_;
    engine::NotCopied<engine::RoutineHandle> badgeLoad_;
};

}  // namespace quorva::social
