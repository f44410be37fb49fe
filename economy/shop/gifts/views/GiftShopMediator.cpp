/*
 * Prepares the gift shop view and handles its closing. onRegister fetches the three gift
 * categories and the recipient, puts them in the view and then calls its Init. A close event from
 * the view leads to OnClose, which moves the shop state machine on and asks for the prefab to be
 * removed.
 */
#include "economy/shop/gifts/views/GiftShopMediator.h"

#include <string>

#include "common/context/EventNames.h"
#include "economy/shop/ShopEvent.h"
#include "economy/shop/ShopViewModel.h"
#include "platform/log/Log.h"
#include "protocol/shared/CodeTable.h"
#include "protocol/shared/ItemCodes.h"

namespace quorva::economy {

void GiftShopMediator::inject(ioc::Injector& injector) {
    shopModel = injector.get<common::IShopModel>();
    soundModel = injector.tryGet<common::ISoundModel>();
    SM = injector.get<IShopStateMachine>();
    giftShopModel = injector.get<IGiftShopModel>();
}

void GiftShopMediator::onRegister() {
    using Cat = protocol::ProductCatCode;
    const auto byCat = [this](Cat cat) {
        return shopModel->GetProductListByCat(std::string(protocol::codeName(cat)));
    };
    auto& v = view();
    v.GlobalGiftList = byCat(Cat::Global_Gift);
    v.PrivateGiftList = byCat(Cat::Private_Gift);
    v.RoomGiftList = byCat(Cat::Room_Gift);
    v.otherUserItem = giftShopModel->Target();
    listen(v.viewDispatcher(), GiftShopView::CLICK_CLOSE_EVENT, [this] { OnClose(); });
    listen(dispatcher(), ShopEvent::STATE_CHANGE, [](const ShopStates& state) {
        log::info("GiftShopMediator:: state " + fsm::describe(state));
    });
    // Comes after the lists and the recipient are set, because Init reads them straight away to
    // build the rows and the header.
    v.Init();
}

void GiftShopMediator::OnClose() {
    SM->StateFire(ShopTrigger::state_shop_ready);
    if (soundModel) {
        soundModel->Play(std::string(common::SoundModel::SOUND_CLICK), false, 0);
    }
    // Last step, since it asks for the removal of the prefab this mediator serves.
    dispatcher().dispatch(common::PrefabEvent::REMOVE, std::string(ShopViewModel::GiftShopPrefab));
}

}  // namespace quorva::economy
