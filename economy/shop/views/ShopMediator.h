#pragma once

#include <memory>

#include "common/assets/IAssetBundleModel.h"
#include "common/config/IConfigModel.h"
#include "common/crosscontext/IShopModel.h"
#include "common/models/SoundModel.h"
#include "economy/shop/IShopStateMachine.h"
#include "economy/shop/views/ShopView.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"
#include "platform/ui/Sprite.h"

namespace quorva::economy {

// Fills the shop with the coin products, then the gem products, of the
// catalogue (again on product_success); a tap starts that product's purchase
// (one per tap; the machine drops a second while one runs), the close buttons
// return the machine to ready and remove the screen.
class ShopMediator : public ioc::MediatorFor<ShopView> {
  public:
    void inject(ioc::Injector& injector) {
        ShopModel = injector.get<common::IShopModel>();
        ConfigModel = injector.tryGet<common::IConfigModel>();
        SM = injector.get<IShopStateMachine>();
        soundModel = injector.tryGet<common::ISoundModel>();
        AssetBundle = injector.tryGet<common::IAssetBundleModel>();
        sprites = injector.tryGet<ui::SpriteSource>();
    }
    void onRegister() override;

    std::shared_ptr<common::IShopModel> ShopModel;
    std::shared_ptr<common::IConfigModel> ConfigModel;
    std::shared_ptr<IShopStateMachine> SM;
    std::shared_ptr<common::ISoundModel> soundModel;
    std::shared_ptr<common::IAssetBundleModel> AssetBundle;
    std::shared_ptr<ui::SpriteSource> sprites;

  private:
    std::vector<protocol::ProductItem> products() const;
    void click();
    void OnClose();
    void OnCellClick(const ioc::Event& e);
};

}  // namespace quorva::economy
