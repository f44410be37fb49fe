#pragma once

#include <memory>
#include <optional>

#include "common/models/IMainUserModel.h"
#include "common/service/ServiceHandler.h"
#include "protocol/shared/ServerCodes.h"
#include "social/friends/statemachine/IFriendStateMachine.h"

namespace quorva::social {

// The friendship operations 56 to 61 and 64. With a user key it sends
// {0: 1, 42: "FriendModule", 31: key} (64 without 31). A refusal goes to
// Error with the server's text; a success whose 35 is no FriendItem pairing
// the player with another user goes to Error with a fixed text and changes
// nothing; a good one reaches the operation's success call.
class FriendshipHandler : public common::ServiceHandler {
  public:
    void inject(ioc::Injector& injector) {
        ServiceHandler::inject(injector);
        SM = injector.get<IFriendStateMachine>();
        MainUserModel = injector.tryGet<common::IMainUserModel>();
    }
    void Execute() override;

    std::shared_ptr<IFriendStateMachine> SM;
    std::shared_ptr<common::IMainUserModel> MainUserModel;

  protected:
    virtual protocol::ClientOperationCode code() const = 0;
    virtual const char* name() const = 0;
    // The success call; none for deny-all, which reads no item.
    virtual void succeed(const protocol::FriendItem& item) = 0;
    virtual bool takesUser() const { return true; }
};

}  // namespace quorva::social
