#pragma once

#include <string_view>

#include "common/context/MediatedView.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/Graphic.h"

namespace quorva::lobby {

// The lobby's bottom strip: a private-chat and a friends button (no click
// sound) and the private-chat unread marker.
class BottomBarView : public common::CloneableView<BottomBarView> {
  public:
    static constexpr std::string_view CLICK_PRIVATE_CHAT_EVENT = "CLICK_PRIVATE_CHAT_EVENT";
    static constexpr std::string_view CLICK_FRIEND_EVENT = "CLICK_FRIEND_EVENT";

    void init();
    // White when read, orange when not.
    void PrivateChatNotification(bool isRead);

    engine::Ref<ui::Image> PrivateChatImgNoti;
    engine::Ref<ui::Button> PrivateChatButton;
    engine::Ref<ui::Button> FriendButton;
    ui::Color White;
    ui::Color Orange;
};

}  // namespace quorva::lobby
