#pragma once

#include <memory>

#include "common/models/LobbyModels.h"
#include "lobby/profile/OtherProfileView.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::lobby {

// Fills the other player's profile from the profile model and carries out
// its actions on that player; give, gift, friend details and go-to-room close
// the profile, report, coin check and kick leave it open. Key-based actions
// on a user without a key do nothing.
class OtherProfileMediator : public ioc::MediatorFor<OtherProfileView> {
  public:
    void inject(ioc::Injector& injector);
    void onRegister() override;

    std::shared_ptr<common::IMainUserModel> mainUserModel;
    std::shared_ptr<common::ISoundModel> soundModel;
    std::shared_ptr<common::IConfigModel> configModel;
    std::shared_ptr<common::IProfileModel> profileModel;
    std::shared_ptr<common::IContextModel> contextModel;

  private:
    protocol::UserItem shown() const;
    // The shown player's key; empty (and logged) when the user has none.
    std::string keyFor(std::string_view action) const;
    void close();
    void kick(protocol::KickTypeCode type);
};

}  // namespace quorva::lobby
