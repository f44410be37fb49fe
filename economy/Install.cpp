#include "economy/Install.h"

#include <memory>

#include "common/context/ModuleContext.h"
#include "common/crosscontext/MainPoint.h"
#include "economy/bank/BankContext.h"
#include "economy/bank/BankModel.h"
#include "economy/bank/views/BankScreens.h"
#include "economy/bonus/BonusContext.h"
#include "economy/bonus/views/BonusScreens.h"
#include "economy/plays/EconomyPlays.h"
#include "economy/shop/ShopContext.h"
#include "economy/shop/ShopModel.h"
#include "economy/shop/views/ShopScreens.h"

namespace quorva::economy {

void install(common::ClientSetup& setup) {
    RegisterBankClasses(setup.classes());
    RegisterShopClasses(setup.classes());
    setup.addModule(BankContextView::SCRIPT_NAME,
                    [] { return std::make_unique<BankContextView>(); });
    setup.addModule(ShopContextView::SCRIPT_NAME,
                    [] { return std::make_unique<ShopContextView>(); });
    RegisterBonusClasses(setup.classes());
    setup.addModule(BonusContextView::SCRIPT_NAME,
                    [] { return std::make_unique<BonusContextView>(); });
    // The run's one bank, bound before any screen injects it; the bank
    // context keeps this instance when it binds the model again.
    setup.bind(common::MainPoint::SharedModels, "economy/bank", [](common::ModuleContext& context) {
        context.injector().bindCrossContextSingleton<common::IBankModel, BankModel>();
    });
    // The run's one catalogue; the shop context keeps it when it binds again.
    setup.bind(common::MainPoint::SharedModels, "economy/shop", [](common::ModuleContext& context) {
        context.injector().bindCrossContextSingleton<common::IShopModel, ShopModel>();
    });
    InstallEconomyPlays(setup);
}

}  // namespace quorva::economy
