#pragma once

#include <memory>

#include "platform/engine/IRandom.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"
#include "protocol/shared/UserItem.h"
#include "videochat/views/effects/LikeEffectView.h"
#include "videochat/views/effects/VideoChatEffectView.h"

namespace quorva::videochat {

// Plays the particle effect of each singer gift ("Show_Gift_To_Singer");
// empties the effect pool when it goes.
class VideoChatEffectMediator : public ioc::MediatorFor<VideoChatEffectView> {
  public:
    void inject(ioc::Injector& injector);
    void onRegister() override;
    void onRemove() override;

    std::shared_ptr<protocol::RoomItem> RoomItem;
    std::shared_ptr<engine::IRandom> random;
};

// Plays the like effect of each singer gift; empties its pool when it goes.
class LikeEffectMediator : public ioc::MediatorFor<LikeEffectView> {
  public:
    void inject(ioc::Injector& injector);
    void onRegister() override;
    void onRemove() override;

    std::shared_ptr<protocol::RoomItem> RoomItem;
    std::shared_ptr<engine::IRandom> random;
};

}  // namespace quorva::videochat
