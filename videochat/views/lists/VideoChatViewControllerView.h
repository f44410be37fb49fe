#pragma once

#include "common/context/MediatedView.h"
#include "platform/ioc/EventKey.h"

namespace quorva::videochat {

// An empty controller component of the room screen; nothing raises its event.
class VideoChatViewControllerView : public common::CloneableView<VideoChatViewControllerView> {
  public:
    static constexpr ioc::Key<> CLICK_EVENT{"CLICK_EVENT"};
};

}  // namespace quorva::videochat
