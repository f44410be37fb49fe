#pragma once

#include <memory>

#include "common/config/IConfigModel.h"
#include "common/crosscontext/IBankModel.h"
#include "common/crosscontext/IMainStateMachine.h"
#include "common/views/IViewModel.h"
#include "lobby/shell/TopBarView.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::lobby {

// Hands the top bar its models, turns its button events into the lobby's
// screens, the shop, the own profile and the admin module, and follows
// "bank_update" and "main_user_update".
class TopBarMediator : public ioc::MediatorFor<TopBarView> {
  public:
    static constexpr std::string_view ShopModule = "ShopModule";
    static constexpr std::string_view ShopPrefab = "ShopPrefab";
    static constexpr std::uint8_t AdminModuleCode = 30;
    static constexpr std::string_view AdminModule = "AdminModule";

    void inject(ioc::Injector& injector);
    void onRegister() override;

    std::shared_ptr<common::IMainUserModel> UserModel;
    std::shared_ptr<common::IViewModel> ViewModel;
    std::shared_ptr<common::IBankModel> bankModel;
    std::shared_ptr<common::ISoundModel> soundModel;
    std::shared_ptr<common::IQuorvaAssetService> QuorvaAssetService;
    std::shared_ptr<common::IMainStateMachine> MSM;
    std::shared_ptr<common::IConfigModel> ConfigModel;

  private:
    void openScreen(std::string_view name);
    void bankUpdate(const ioc::Event& e);
};

}  // namespace quorva::lobby
