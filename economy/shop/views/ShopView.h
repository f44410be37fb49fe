#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "common/assets/IAssetBundleModel.h"
#include "common/config/ConfigItems.h"
#include "common/context/MediatedView.h"
#include "economy/shop/ShopStates.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ListView.h"
#include "platform/ui/ScrollArea.h"
#include "platform/ui/Sprite.h"
#include "protocol/shared/BankItem.h"

namespace quorva::economy {

// The product shop: a recycling list of ShopCellView rows made from
// ITEM_TEMPLATE, a background and a close button. A tap on a row raises
// CELL_CLICK_EVENT with its product, a close CLICK_CLOSE_EVENT.
class ShopView : public common::CloneableView<ShopView> {
  public:
    static constexpr std::string_view CLICK_CLOSE_EVENT = "CLICK_CLOSE_EVENT";
    static constexpr std::string_view CELL_CLICK_EVENT = "CELL_CLICK_EVENT";
    static constexpr std::string_view ITEM_TEMPLATE = "ProductItemPrefab";

    void Init();
    void StateChange(ShopStates currentState);
    ui::ListItem* OnGetItemByIndex(ui::ListView& listView, int index);
    void CellClicked(const protocol::ProductItem& productItem);
    void OnCloseClick();

    engine::Ref<ui::ListView> mLoopListView;
    engine::Ref<ui::Button> BtnBG;      // optional
    engine::Ref<ui::Button> BtnClose;   // optional
    engine::Ref<ui::Text> MessageText;  // optional

    engine::NotCopied<std::vector<protocol::ProductItem>> ProductList;
    engine::NotCopied<std::shared_ptr<common::ImageConfigItem>> ImageConfigItem;
    engine::NotCopied<std::shared_ptr<common::IAssetBundleModel>> AssetBundle;
    engine::NotCopied<std::shared_ptr<const ui::SpriteSource>> sprites;

  private:
    int count() const { return static_cast<int>(ProductList.size()); }

    engine::NotCopied<bool> hooked_ = false;
};

}  // namespace quorva::economy
