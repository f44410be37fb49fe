#pragma once

#include <functional>
#include <memory>

#include "common/assets/IAssetBundleModel.h"
#include "common/config/ConfigItems.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"
#include "protocol/shared/BankItem.h"

namespace quorva::economy {

using ProductItemCellClickedDelegate = std::function<void(const protocol::ProductItem&)>;

// One product of the shop list: picture "shop_" + ImageUrl from the loaded
// packs, title, description and a price by currency ("$0.99 USD",
// "2.5M Coin", "100 Gem") with the button tinted to match; another currency
// leaves price and tint as they were. Its button is wired once per cell.
class ShopCellView final : public ui::View<ShopCellView> {
  public:
    // The packs' sheet that holds the product pictures.
    static constexpr const char* PICTURE_SHEET = "shop/";
    static constexpr ui::Color mYellow{1, 1, 0.29411766f, 1};
    static constexpr ui::Color mGreen{0.2627451f, 1, 0, 1};
    static constexpr ui::Color mBlue{0, 1, 1, 1};

    void Init();
    void SetData(const protocol::ProductItem& productItem, int index,
                 std::shared_ptr<common::IAssetBundleModel> assetBundle);
    void OnClick(const protocol::ProductItem& productItem);
    const protocol::ProductItem& ProductItem() const { return productItem_; }

    // The price as shown, by currency slug; none for another currency.
    static std::optional<std::string> PriceText(const protocol::ProductItem& product);

    engine::Ref<ui::Image> Image;
    engine::Ref<ui::Text> Title;
    engine::Ref<ui::Text> Description;
    engine::Ref<ui::Text> Price;
    engine::Ref<ui::Button> clickButton;
    engine::Ref<engine::GameObject> mContentRootObj;  // optional, unused

    std::shared_ptr<common::ImageConfigItem> ImageConfigItem;
    std::shared_ptr<common::IAssetBundleModel> AssetBundle;
    std::shared_ptr<const ui::SpriteSource> sprites;
    ProductItemCellClickedDelegate CellClicked;

  private:
    protocol::ProductItem productItem_;
    bool wired_ = false;
};

}  // namespace quorva::economy
