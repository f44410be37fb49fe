#pragma once

#include "platform/ioc/Mediator.h"
#include "videochat/views/lists/VideoChatViewControllerView.h"

namespace quorva::videochat {

// Writes a log line when it registers; does nothing else.
class VideoChatViewControllerMediator : public ioc::MediatorFor<VideoChatViewControllerView> {
  public:
    void onRegister() override;
};

}  // namespace quorva::videochat
