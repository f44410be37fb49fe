#include "economy/Install.h"

#include <memory>

#include "common/context/ModuleContext.h"
#include "common/crosscontext/MainPoint.h"
#include "economy/bank/BankContext.h"
#include "economy/bank/BankModel.h"
#include "economy/bank/views/BankScreens.h"
#include "economy/bonus/BonusContext.h"
#include "economy/bonus/views/BonusScreens.h"

namespace quorva::economy {

void install(common::ClientSetup& setup) {
    RegisterBankClasses(setup.classes());
    setup.addModule(BankContextView::SCRIPT_NAME,
                    [] { return std::make_unique<BankContextView>(); });
    RegisterBonusClasses(setup.classes());
    setup.addModule(BonusContextView::SCRIPT_NAME,
                    [] { return std::make_unique<BonusContextView>(); });
    // The run's one bank, bound before any screen injects it; the bank
    // context keeps this instance when it binds the model again.
    setup.bind(common::MainPoint::SharedModels, "economy/bank", [](common::ModuleContext& context) {
        context.injector().bindCrossContextSingleton<common::IBankModel, BankModel>();
    });
}

}  // namespace quorva::economy
