#pragma once

#include <memory>

#include "common/room_views/screens/IStandInTableCredit.h"
#include "platform/ioc/Injector.h"
#include "videochat/models/VideoChatUserModel.h"

namespace quorva::videochat {

// Stand-in until the room screen: the player's video chat credit for the
// stand-in table. Goes with the stand-in table.
class VideoChatStandInCredit : public common::IStandInTableCredit {
  public:
    void inject(ioc::Injector& injector) { users = injector.get<IVideoChatUserModel>(); }
    std::int64_t Credit() const override { return users->VideoChatUserItem().Credit; }

    std::shared_ptr<IVideoChatUserModel> users;
};

}  // namespace quorva::videochat
