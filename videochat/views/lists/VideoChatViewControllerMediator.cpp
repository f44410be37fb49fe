/*
 * Logs its registration and neither listens for events nor gives the view any data.
 */
#include "videochat/views/lists/VideoChatViewControllerMediator.h"

#include "platform/log/Log.h"

namespace quorva::videochat {

void VideoChatViewControllerMediator::onRegister() {
    log::info("VideoChatViewControllerMediator:: registered");
}

}  // namespace quorva::videochat
