#pragma once

#include <memory>

#include "economy/shop/IShopStateMachine.h"
#include "economy/shop/views/ShopViewController.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::economy {

// Follows the machine with the screens: the waiting overlay while the
// catalogue or a purchase is under way; a purchase's start removes both shops.
class ShopViewControllerMediator : public ioc::MediatorFor<ShopViewController> {
  public:
    void inject(ioc::Injector& injector) { SM = injector.get<IShopStateMachine>(); }
    void onRegister() override;

    std::shared_ptr<IShopStateMachine> SM;

  private:
    void stateChange(ShopStates state);
};

}  // namespace quorva::economy
