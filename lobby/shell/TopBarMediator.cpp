/*
 * Connects the top bar to the models and turns its clicks into requests for other screens. Screens
 * of this context open by a prefab event, the shop by an event sent on to its module, and the
 * admin area by loading a context through the state machine. onRegister() fills the view, adds the
 * listeners and only then calls init(); later bank and user updates reach the view through the
 * dispatcher.
 */
#include "lobby/shell/TopBarMediator.h"

#include <string>

#include "common/context/DataItems.h"
#include "common/context/EventNames.h"
#include "common/crosscontext/MainScreenNames.h"
#include "common/models/MainUserModel.h"
#include "platform/log/Log.h"

namespace quorva::lobby {

using Names = common::MainScreenNames;

void TopBarMediator::inject(ioc::Injector& injector) {
    UserModel = injector.get<common::IMainUserModel>();
    ViewModel = injector.tryGet<common::IViewModel>();
    bankModel = injector.get<common::IBankModel>();
    soundModel = injector.get<common::ISoundModel>();
    // tryGet() allows for a missing service, so the view may receive null.
    QuorvaAssetService = injector.tryGet<common::IQuorvaAssetService>();
    MSM = injector.get<common::IMainStateMachine>();
    ConfigModel = injector.get<common::IConfigModel>();
}

void TopBarMediator::openScreen(std::string_view name) {
    // The event gets its own string, so it does not depend on the characters name points to.
    dispatcher().dispatch(common::PrefabEvent::ADD, std::string(name));
}

void TopBarMediator::onRegister() {
    auto& v = view();
    v.bankItem = bankModel->BankItem();
    v.UserModel = UserModel;
    v.QuorvaAssetService = QuorvaAssetService;
    v.soundModel = soundModel;
    v.ImageConfig = ConfigModel->ImageConfig();

    auto& on = v.viewDispatcher();
    listen(on, TopBarView::CLICK_BANK_ACHIEV_EVENT,
           [this] { openScreen(Names::AchievementPrefab); });
    listen(on, TopBarView::CLICK_LEVEL_EVENT, [this] { openScreen(Names::LevelPrefab); });
    listen(on, TopBarView::CLICK_MENU_SETTING, [this] {
        log::info("MenuSetting");
        openScreen(Names::SettingPrefab);
    });
    listen(on, TopBarView::CLICK_GLOBAL_CHAT, [this] { openScreen(Names::GlobalChatPrefab); });
    listen(on, TopBarView::CLICK_AVATAR, [this] {
        log::info("Avatar");
        dispatcher().dispatch(common::UserEvent::SHOW_USER_INFO.key());
    });
    listen(on, TopBarView::CLICK_OPEN_SHOP_EVENT, [this] {
        // Wrapped in DISPATCH_TO because the shop is another module: the item names the module,
        // the event to raise there and the prefab as its data.
        dispatcher().dispatch(common::QRContextEvent::DISPATCH_TO,
                              common::ModuleEventItem{std::string(ShopModule),
                                                      std::string(common::PrefabEvent::ADD.name()),
                                                      std::string(ShopPrefab)});
    });
    listen(on, TopBarView::CLICK_ADMIN, [this] {
        MSM->LoadContext(common::LoadModuleItem{
            AdminModuleCode, std::string(AdminModule), std::string(AdminModule), {}});
    });
    listen(dispatcher(), common::IBankModel::BANK_UPDATE,
           [this](const ioc::Event& e) { bankUpdate(e); });
    listen(dispatcher(), common::MainUserModel::MAIN_USER_UPDATE,
           [this](const common::UserItemPtr&) { view().UpdateUser(); });
    // The bank is not shown yet: the texts keep the template's until the
    // first "bank_update", which the bank module's status reply brings.
    v.init();
}

void TopBarMediator::bankUpdate(const ioc::Event& e) {
    const auto* bank = e.dataAs<protocol::BankItem>();
    // Data of another type is dropped without a log line, and the bar keeps its last figures.
    if (bank == nullptr) {
        return;
    }
    log::info("TopBarMediator bankUpdate:: " + std::to_string(bank->Coin) + " Achievement:: " +
              (bank->Achievement ? bank->Achievement->Name.value_or("") : std::string()));
    // Set first, because UpdateBank() takes no argument and has the view's own copy to draw from.
    view().bankItem = *bank;
    view().UpdateBank();
}

}  // namespace quorva::lobby
