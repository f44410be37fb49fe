#pragma once

#include <memory>

#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"
#include "social/friends/models/IFriendNotificationModel.h"
#include "social/friends/views/MobileFriendButtonView.h"

namespace quorva::social {

// The friends button's mediator: a press opens "FriendPrefab"; the
// notification model's button events start and stop the blink.
class MobileFriendButtonMediator : public ioc::MediatorFor<MobileFriendButtonView> {
  public:
    void inject(ioc::Injector& injector) {
        friendNotiModel = injector.get<IFriendNotificationModel>();
    }
    void onRegister() override;

    std::shared_ptr<IFriendNotificationModel> friendNotiModel;
};

}  // namespace quorva::social
