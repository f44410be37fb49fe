/*
 * Wires the shop module together: injections first, then screen mediators, then commands. Server
 * replies, module events and the purchase machine's triggers are each bound by key to a command,
 * so control passes between the parts through dispatched keys rather than direct calls. The
 * catalogue is the one object taken over from the run if it already exists; the machine, the
 * models and the purchase service are bound as singletons here.
 */
#include "economy/shop/ShopContext.h"

#include <memory>

#include "common/config/RuntimePlatform.h"
#include "common/context/EventNames.h"
#include "common/lifecycle/ModuleStartCommand.h"
#include "common/lifecycle/ModuleStateCommands.h"
#include "economy/shop/GiftShopModel.h"
#include "economy/shop/ShopEvent.h"
#include "economy/shop/ShopModel.h"
#include "economy/shop/ShopStateCommands.h"
#include "economy/shop/ShopStateMachine.h"
#include "economy/shop/ShopViewModel.h"
#include "economy/shop/gifts/PlayGiftCommand.h"
#include "economy/shop/gifts/PlayGiftModel.h"
#include "economy/shop/gifts/ShowGiftShopCommand.h"
#include "economy/shop/handlers/InternalPurchaseHandler.h"
#include "economy/shop/handlers/PaypalPaymentHandler.h"
#include "economy/shop/handlers/PlayGiftEventHandler.h"
#include "economy/shop/handlers/ProductHandler.h"
#include "economy/shop/services/QuorvaIAPMobilService.h"
#include "economy/shop/services/QuorvaIAPWebglService.h"
#include "economy/shop/views/ShopScreens.h"
#include "platform/store/DesktopStore.h"
#include "protocol/shared/ServerCodes.h"

namespace quorva::economy {

void ShopContext::mapBindings() {
    ModuleContext::mapBindings();
    // Unbinding first means that mapping the context again replaces the bridge entry instead of
    // adding to an earlier one.
    bridge().unbind(ShopEvent::SHOW_GIFT_SHOP);
    bridge().bind(ShopEvent::SHOW_GIFT_SHOP);
    // The run's catalogue may announce itself in the main context.
    bridge().bind(common::IShopModel::SHOP_LIST_UPDATE);
    bindInjections();
    BindShopMediators(mediationBinder());
    bindCommands();
}

void ShopContext::bindInjections() {
    auto& in = injector();
    // The catalogue shared by every context is the run's one instance.
    std::shared_ptr<common::IShopModel> shop = in.tryGet<common::IShopModel>();
    // A catalogue is made only when the injector finds none. One that is found keeps its products,
    // so entering the module again doesn't start from an empty list.
    if (!shop) {
        shop = in.make<ShopModel>();
    }
    // The cross-context binding is renewed with the instance chosen above, so other contexts
    // resolve the same catalogue as this one.
    in.unbindCrossContext<common::IShopModel>();
    in.bindCrossContextValue<common::IShopModel>(shop);
    in.bindSingleton<IShopStateMachine, ShopStateMachine>();
    in.bindSingleton<IGiftShopModel, GiftShopModel>();
    in.bindSingleton<IPlayGiftModel, PlayGiftModel>();
    const auto platform = common::currentPlatform();
    const bool phone = platform == common::RuntimePlatform::Android ||
                       platform == common::RuntimePlatform::IPhonePlayer;
    if (phone) {
        // A store bound beforehand wins; DesktopStore only fills the gap, so that the phone's
        // purchase service has an IStore to work with. The web service gets no store binding here.
        if (!in.tryGet<store::IStore>()) {
            in.bindValue<store::IStore>(std::make_shared<store::DesktopStore>());
        }
        in.bindSingleton<IQuorvaIAPService, QuorvaIAPMobilService>();
    } else {
        in.bindSingleton<IQuorvaIAPService, QuorvaIAPWebglService>();
    }
    in.bindSingleton<common::IViewModel, ShopViewModel>();
}

void ShopContext::bindCommands() {
    using T = ShopTrigger;
    using Op = protocol::ClientOperationCode;
    auto& c = commandBinder();
    // These three keys are operation codes, while PlayGift below is a lobby event code; keyOf
    // turns both enums into keys for the same binder.
    c.bind<ProductHandler>(ioc::keyOf(Op::ShopStatus));
    c.bind<PaypalPaymentHandler>(ioc::keyOf(Op::PaypalPayment));
    c.bind<InternalPurchaseHandler>(ioc::keyOf(Op::InternalPurchase));
    c.bind<PlayGiftEventHandler>(ioc::keyOf(protocol::LobbyEventCode::PlayGift));
    c.bind<PlayGiftCommand>(ShopEvent::SHOW_GLOBAL_GIFT);
    c.bind<ShowGiftShopCommand>(ShopEvent::SHOW_GIFT_SHOP);
    // Each trigger needs its own command here: a trigger left unbound could still move the
    // machine, but none of the commands below would do the work of that state. A new ShopTrigger
    // therefore needs a line in this list too.
    c.bind<ShopInitializeStateCommand>(ioc::keyOf(T::state_initialize));
    c.bind<ShopReadyStateCommand>(ioc::keyOf(T::state_shop_ready));
    c.bind<ShopProductStateCommand>(ioc::keyOf(T::state_product));
    c.bind<ShopProductErrorStateCommand>(ioc::keyOf(T::state_product_error));
    c.bind<ShopProductSuccessStateCommand>(ioc::keyOf(T::state_product_success));
    c.bind<ShopPurchaseInitializeStateCommand>(ioc::keyOf(T::state_purchase_initialize));
    c.bind<ShopPurchaseStateCommand>(ioc::keyOf(T::state_purchase));
    c.bind<ShopPurchaseSuccessStateCommand>(ioc::keyOf(T::state_purchase_success));
    c.bind<ShopPurchaseErrorStateCommand>(ioc::keyOf(T::state_purchase_error));
    c.bind<ShopInternalPurchaseStateCommand>(ioc::keyOf(T::state_internal_purchase));
    c.bind<ShopInternalPurchaseSuccessStateCommand>(ioc::keyOf(T::state_internal_purchase_success));
    c.bind<ShopInternalPurchaseErrorStateCommand>(ioc::keyOf(T::state_internal_purchase_error));
    c.bindOnce<common::ModuleStartCommand>(common::QRContextEvent::START);
    // ShopStartCommand fires the machine's first trigger, so it hangs on the loaded assets and not
    // on START. Binding it once keeps a repeated event from starting the machine again.
    c.bindOnce<common::ModuleLoadAssetSuccessStateCommand, ShopStartCommand>(
        "module_state_load_asset_success");
}

}  // namespace quorva::economy
