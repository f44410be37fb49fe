/*
 * Links the shop screen to the catalogue and the state machine. On registration it hands the view
 * its products and picture sources, subscribes to the view's events and the machine's state
 * changes, and then starts the view. A row tap becomes a purchase request holding only the
 * product's key, which the purchase service later uses to look the product up.
 */
#include "economy/shop/views/ShopMediator.h"

#include <string>

#include "common/context/EventNames.h"
#include "economy/shop/ShopEvent.h"
#include "economy/shop/ShopViewModel.h"
#include "platform/log/Log.h"
#include "protocol/shared/CodeTable.h"
#include "protocol/shared/ItemCodes.h"

namespace quorva::economy {

std::vector<protocol::ProductItem> ShopMediator::products() const {
    using Cat = protocol::ProductCatCode;
    auto list = ShopModel->GetProductListByCat(std::string(protocol::codeName(Cat::Coin)));
    auto gems = ShopModel->GetProductListByCat(std::string(protocol::codeName(Cat::Gem)));
    list.insert(list.end(), gems.begin(), gems.end());
    return list;
}

void ShopMediator::onRegister() {
    auto& v = view();
    // The view's fields are filled before Init, because Init sizes the list from ProductList.
    v.ProductList = products();
    v.AssetBundle = AssetBundle;
    v.sprites = sprites;
    v.ImageConfigItem = ConfigModel ? ConfigModel->ImageConfig() : nullptr;
    if (auto* message = v.MessageText.get()) {
        message->setText(std::string());
    }
    listen(v.viewDispatcher(), ShopView::CLICK_CLOSE_EVENT, [this] { OnClose(); });
    listen(v.viewDispatcher(), ShopView::CELL_CLICK_EVENT,
           [this](const ioc::Event& e) { OnCellClick(e); });
    listen(dispatcher(), ShopEvent::STATE_CHANGE, [this](const ShopStates& state) {
        if (state == ShopStates::product_success) {
            // The list is replaced before StateChange, which takes the new row count from it.
            // Other states leave the screen alone.
            view().ProductList = products();
            view().StateChange(state);
        }
    });
    v.Init();
}

void ShopMediator::click() {
    if (soundModel) {
        soundModel->Play(std::string(common::SoundModel::SOUND_CLICK), false, 0);
    }
}

void ShopMediator::OnClose() {
    SM->StateFire(ShopTrigger::state_shop_ready);
    click();
    dispatcher().dispatch(common::PrefabEvent::REMOVE, std::string(ShopViewModel::ShopPrefab));
}

void ShopMediator::OnCellClick(const ioc::Event& e) {
    const auto* product = e.dataAs<protocol::ProductItem>();
    // An event without a product payload is ignored, with no sound and no purchase.
    if (product == nullptr) {
        return;
    }
    protocol::PurchaseItem item;
    item.ProductId = product->Key;
    click();
    SM->PurchaseInitialize(item);
}

}  // namespace quorva::economy
