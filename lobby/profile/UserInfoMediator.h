#pragma once

#include <memory>

#include "common/crosscontext/IBankModel.h"
#include "lobby/profile/UserInfoView.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::lobby {

// Hands the own profile the signed-in user's models and turns its actions
// into the main context's requests: close, gift shop, save, coin log,
// password form and avatar upload; follows the bank and the user.
class UserInfoMediator : public ioc::MediatorFor<UserInfoView> {
  public:
    void inject(ioc::Injector& injector);
    void onRegister() override;

    std::shared_ptr<common::IMainUserModel> UserModel;
    std::shared_ptr<common::IBankModel> bankModel;
    std::shared_ptr<common::ISoundModel> soundModel;
    std::shared_ptr<common::IAvatarModel> avatarModel;
    std::shared_ptr<common::IConfigModel> configModel;
    std::shared_ptr<protocol::LoginItem> LoginItem;
    std::shared_ptr<ui::SpriteSource> AssetBundle;

  private:
    void close();
    void swapTo(std::string_view screen);
};

}  // namespace quorva::lobby
