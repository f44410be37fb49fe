#pragma once

#include <memory>
#include <string_view>

#include "common/crosscontext/IShopModel.h"
#include "common/service/ServiceHandler.h"
#include "economy/shop/IShopStateMachine.h"

namespace quorva::economy {

// 50: asks for the catalogue; the reply's 35 (a list of ProductItem) replaces
// the shared catalogue and the machine goes on to product_success. A refusal
// shows the server's text, an unreadable list a fixed one.
class ProductHandler : public common::ServiceHandler {
  public:
    static constexpr std::string_view UNREADABLE = "The shop could not be read.";

    void inject(ioc::Injector& injector) {
        ServiceHandler::inject(injector);
        SM = injector.get<IShopStateMachine>();
        ShopModel = injector.get<common::IShopModel>();
    }
    void Execute() override;

    std::shared_ptr<IShopStateMachine> SM;
    std::shared_ptr<common::IShopModel> ShopModel;
};

}  // namespace quorva::economy
