/*
 * Connects the gift player view to its models and to the events that start a gift. onRegister
 * fills the view's fields, runs its Init, and only then listens, so a gift never reaches a view
 * without its models.
 */
#include "economy/shop/gifts/views/GlobalGiftMediator.h"

namespace quorva::economy {

void GlobalGiftMediator::inject(ioc::Injector& injector) {
    spineModel = injector.tryGet<common::ISpineModel>();
    soundModel = injector.tryGet<common::ISoundModel>();
    playGiftModel = injector.get<IPlayGiftModel>();
    shopModel = injector.get<common::IShopModel>();
    mainUserModel = injector.tryGet<common::IMainUserModel>();
    settingMoel = injector.tryGet<common::ISettingModel>();
    prefs = injector.tryGet<settings::IKeyValueStore>();
}

void GlobalGiftMediator::onRegister() {
    auto& v = view();
    v.spineModel = spineModel;
    v.soundModel = soundModel;
    v.playGiftModel = playGiftModel;
    v.shopModel = shopModel;
    v.myUserItem = mainUserModel ? mainUserModel->UserItem() : nullptr;
    v.settingModel = settingMoel;
    v.prefs = prefs;
    v.Init();
    listen(dispatcher(), IPlayGiftModel::PLAY_GIFT,
           [this](const protocol::PlayGiftItem& gift) { view().PlayGift(gift); });
    // PlayGift finds a gift's form through the shop model, so the offline gift is tried when the
    // shop list has been updated.
    listen(dispatcher(), ioc::EventKeyView(common::IShopModel::SHOP_LIST_UPDATE),
           [this] { view().PlayOfflineGift(); });
}

}  // namespace quorva::economy
