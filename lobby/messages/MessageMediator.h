#pragma once

#include <memory>

#include "lobby/messages/MessageView.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::lobby {

// Shows every "main_message" in the box and forwards its room link as a join.
class MessageMediator : public ioc::MediatorFor<MessageView> {
  public:
    void inject(ioc::Injector& injector) { soundModel = injector.tryGet<common::ISoundModel>(); }
    void onRegister() override;
    void onRemove() override;

    void OnErrorMessage(const common::MessageItem& item);
    void OnJoin(const protocol::RoomItem& room);

    std::shared_ptr<common::ISoundModel> soundModel;
};

}  // namespace quorva::lobby
