#pragma once

#include <chrono>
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

namespace quorva::social {

using FriendCellClickedDelegate =
    std::function<void(const common::FriendEntry& friendItem, bool isClickAvatar)>;

// One row of the friend list, on both row templates: the friend layout
// (avatar, name, status text, dot, badges, relationship or last message,
// unread badge, time) or, for a user the player blocked, the block layout
// (name, "Blocked by me", time). Texts from users are shown literally.
class FriendItemView final : public ui::View<FriendItemView> {
  public:
    using Time = json::DateTime::Time;
    static constexpr int kMessageLimit = 12;
    static constexpr int kUnreadShown = 10;

    // The time label of an entry: more than 3 days old the short date,
    // the same day of the month "h:mm tt", else the English day (Mon).
    static std::string TimeLabel(Time entry, Time now, std::chrono::minutes zone);
    // The relationship text or the cut last message of an entry.
    static std::string MessageOf(const common::FriendItemSuper& entry);
    // The unread badge's text: empty for none, the count up to 10, then "10+".
    static std::string UnreadText(std::int32_t count);
    // The local zone's offset from UTC at that instant.
    static std::chrono::minutes LocalZone(Time at);

    void Init(const std::string& base);
    void SetData(const common::FriendEntry& friendItem, bool isSelected);
    void UpdateView(const common::FriendEntry& data);
    void OnClick(const common::FriendEntry& friendItem, bool isClickAvatar);
    void OnSelect();
    void UnSelect();
    std::string GetOtherUserKey() const;

    engine::NotCopied<FriendCellClickedDelegate> FriendClickHandler;
    engine::Ref<engine::GameObject> BG;
    engine::Ref<ui::Button> clickButton;  // optional
    common::FriendEntry FriendItem;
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
    engine::Ref<ui::Text> TxtBlockName;
    std::string baseUrl;
    // The clock rows read; the system's by default.
    engine::NotCopied<std::function<Time()>> now;

  private:
    void showTime();
    void showUnread();
    void friendLayout(const protocol::UserItem& other);

    engine::NotCopied<engine::RoutineHandle> avatarLoad_;
    engine::NotCopied<engine::RoutineHandle> badgeLoad_;
};

}  // namespace quorva::social
