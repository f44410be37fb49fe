#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "protocol/shared/ChatItem.h"

namespace quorva::common {

// One chat line in a list row: name and time, avatar, badge, and the text or
// picture in its bubble, sized to fit. Rows are reused, so SetData replaces
// every listener, text, picture and size it sets and stops the cell's running
// picture loads. Received text and names never become mark-up.
class MobileChatOutPutCellVO : public ui::View<MobileChatOutPutCellVO> {
  public:
    static constexpr float kBubblePadding = 20;

    using UserAction = std::function<void(const protocol::UserItem&)>;
    using JoinAction = std::function<void(const protocol::RoomItem&)>;

    MobileChatOutPutCellVO() = default;

    void Init(std::string myUserKey, std::string imageBase);
    // sprites: where line pictures are found (none: no picture).
    void SetData(const protocol::ChatItem& chatItem, const ui::SpriteSource* sprites,
                 UserAction mAction, JoinAction joinAction);

    // The local zone's offset for a line's time; tests fix it.
    std::function<std::chrono::minutes(const std::optional<json::DateTime>&)> zoneOffset;

    engine::Ref<ui::Image> AvatarImg;
    engine::Ref<ui::Button> BtnAvatar;
    engine::Ref<ui::Button> JoinButton;
    engine::Ref<ui::RectTransform> mRoot;
    engine::Ref<ui::Text> UserNameText;
    engine::Ref<ui::Text> MsgText;
    engine::Ref<ui::Image> MsgPic;
    engine::Ref<ui::Image> ItemBg;
    engine::Ref<engine::GameObject> ObjArrow;
    engine::Ref<ui::Image> BankAchievement;

    engine::NotCopied<float> heightUserName = 0;
    engine::NotCopied<float> maxTextWidth = 0;
    engine::NotCopied<std::string> _MyUserKey;
    engine::NotCopied<std::string> imageBase;

  private:
    void fillSender(const protocol::ChatItem& chatItem);
    void fillText(const std::string& markup, bool isSystem);
    void fillPicture(const protocol::ChatItem& chatItem, const ui::SpriteSource* sprites);
    void sizeCell(float bubbleWidth, float bubbleHeight, float cellHeight);

    void measure();

    engine::NotCopied<bool> measured_ = false;
    engine::NotCopied<engine::RoutineHandle> corAvatar;
    engine::NotCopied<engine::RoutineHandle> corAchiev;
};

}  // namespace quorva::common
