#pragma once

#include <memory>

#include "common/context/IContextModel.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"
#include "social/friends/models/IFriendNotificationModel.h"
#include "social/friends/views/MobileFriendButtonView.h"

namespace quorva::social {

// The friends button's mediator: a press opens "FriendPrefab"; the
// notification model's button events start and stop the blink; the button
// hides while a room context lives.
class MobileFriendButtonMediator : public ioc::MediatorFor<MobileFriendButtonView> {
  public:
    void inject(ioc::Injector& injector) {
        friendNotiModel = injector.get<IFriendNotificationModel>();
        contextModel = injector.tryGet<common::IContextModel>();
    }
    void onRegister() override;

    std::shared_ptr<IFriendNotificationModel> friendNotiModel;
    std::shared_ptr<common::IContextModel> contextModel;
};

}  // namespace quorva::social
