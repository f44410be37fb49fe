#pragma once

#include <functional>

#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"
#include "protocol/shared/UserItem.h"

namespace quorva::common {

// A user row of the scroller-type list: name, status in full, avatar, and a
// button whose colour alternates by index; a press calls UserCellClicked.
class RoomUserListCellView final : public ui::View<RoomUserListCellView> {
  public:
    using UserCellClickedDelegate = std::function<void(const protocol::UserItem&)>;
    static constexpr ui::Color kEvenRow{0.77254903F, 0.9098039F, 1.0F, 1.0F};

    void onStart() override;
    void SetData(const protocol::UserItem& userItem, int index);
    void UpdateAchievement(ui::SpritePtr sprite);
    void CellRoom_OnClick(const protocol::UserItem& userItem);

    engine::NotCopied<UserCellClickedDelegate> UserCellClicked;
    engine::Ref<ui::Button> button;
    engine::Ref<ui::Text> UserName;
    engine::Ref<ui::Text> UserStatus;
    engine::Ref<ui::Image> UserAvatar;
    engine::Ref<ui::Image> AchievementBank;
    engine::NotCopied<protocol::UserItem> _userItem;
    ui::SpritePtr defaultAvatar;

  private:
    engine::NotCopied<engine::RoutineHandle> avatarLoad_;
};

}  // namespace quorva::common
