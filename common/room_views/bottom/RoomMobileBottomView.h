#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <string>

#include "common/context/MediatedView.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/ioc/EventKey.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "protocol/shared/ChatItem.h"

namespace quorva::common {

// The room's phone bottom bar: room chat, friends and private-chat buttons,
// the unread mark on the room-chat button and the balloon that shows queued
// lines one by one, 2 s each. The queue is bounded: the oldest line goes.
class RoomMobileBottomView : public CloneableView<RoomMobileBottomView> {
  public:
    static constexpr ioc::Key<> ONCLICK_ROOM_CHAT{"onclick_room_chat"};
    static constexpr ioc::Key<> ONCLICK_FRIEND{"onclick_friend"};
    static constexpr ioc::Key<> ONCLICK_PRIVATE_CHAT{"onclick_private_chat"};
    static constexpr ioc::Key<> CLOSE_ROOMCHAT_NOTI{"close_roomchat_noti"};
    static constexpr ioc::Key<bool> SHOW_ROOM_BOTTON{"show_room_botton"};
    static constexpr float kGrowSeconds = 0.1F;
    static constexpr float kLineSeconds = 2.0F;
    static constexpr float kSlideSeconds = 0.5F;
    static constexpr std::size_t kMaxQueuedLines = 20;

    void onCreate() override { tweener_ = std::make_shared<tween::Tweener>(); }
    void onUpdate() override;

    void Init();
    // The first child's image of BtnRoomChat: Orange when on, white when off.
    void RoomChatNoti(bool isNotice);
    void AddMsg(const protocol::ChatItem& line);
    // Slides Panel to OnPos or OffPos.
    void Show(bool isShow);
    void PrivateChatNotification(bool isRead);
    // "name: text" with a sender, the text alone without; escaped for mark-up.
    static std::string BalloonText(const protocol::ChatItem& line);

    engine::Ref<ui::Button> BtnRoomChat;
    engine::Ref<ui::Button> BtnFriend;
    engine::Ref<ui::Button> BtnPrivateChat;
    engine::Ref<ui::Image> PrivateChatImgNoti;
    ui::Color Orange{1.0F, 0.6F, 0.0F, 1.0F};
    engine::Ref<engine::GameObject> Panel;
    engine::Ref<engine::GameObject> OnPos;
    engine::Ref<engine::GameObject> OffPos;
    engine::Ref<engine::GameObject> ChatBallon;
    engine::Ref<ui::Text> ChatText;

    engine::NotCopied<std::deque<protocol::ChatItem>> ListMsg;
    bool isShowMsg = false;

  private:
    engine::Routine ShowMsgThread();
    void raise(const ioc::Key<>& key);

    engine::NotCopied<std::shared_ptr<tween::Tweener>> tweener_;
    engine::NotCopied<engine::RoutineHandle> balloon_;
    engine::Vector3 balloonScale_ = engine::Vector3::one();
};

}  // namespace quorva::common
