#pragma once

#include <memory>

#include "common/models/SoundModel.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"
#include "social/friends/models/ICurrentFriendModel.h"
#include "social/friends/models/IForwardUserModel.h"
#include "social/friends/models/IFriendNotificationModel.h"
#include "social/friends/views/MobileFriendView.h"

namespace quorva::social {

// Mediates the friends window ("FriendPrefab"): while it is registered the
// window counts as shown (isShowFriendView); closing removes the window, and
// its removal clears the current friend and the forwarded user.
class MobileFriendMediator : public ioc::MediatorFor<MobileFriendView> {
  public:
    void inject(ioc::Injector& injector) {
        soundModel = injector.tryGet<common::ISoundModel>();
        currentFriendModel = injector.get<ICurrentFriendModel>();
        forwardUserModel = injector.get<IForwardUserModel>();
        friendNotiModel = injector.get<IFriendNotificationModel>();
    }
    void onRegister() override;
    void onRemove() override;

    std::shared_ptr<common::ISoundModel> soundModel;
    std::shared_ptr<ICurrentFriendModel> currentFriendModel;
    std::shared_ptr<IForwardUserModel> forwardUserModel;
    std::shared_ptr<IFriendNotificationModel> friendNotiModel;

  private:
    void OnClose();
};

}  // namespace quorva::social
