/*
 * Shows the products as list rows and turns taps into view events. ProductList is the single
 * source for the row count and the row contents, so it must be set before Init or StateChange. The
 * list calls back into OnGetItemByIndex for each row it needs.
 */
#include "economy/shop/views/ShopView.h"

#include "economy/shop/views/ShopCellView.h"
#include "platform/engine/GameObject.h"
#include "platform/fsm/StateMachine.h"
#include "platform/log/Log.h"

namespace quorva::economy {

void ShopView::Init() {
    // Guards only the button hooks, so a repeated Init sets up the list again without doubling the
    // close events.
    if (!hooked_) {
        hooked_ = true;
        for (auto* button : {BtnBG.get(), BtnClose.get()}) {
            if (button != nullptr) {
                button->onClick.add([this] { OnCloseClick(); });
            }
        }
    }
    if (auto* list = mLoopListView.get()) {
        list->init(count(),
                   [this](ui::ListView& l, int index) { return OnGetItemByIndex(l, index); });
    }
    gameObject().setActive(true);
}

void ShopView::StateChange(ShopStates currentState) {
    log::info("ShopView::StateChange " + fsm::describe(currentState));
    gameObject().setActive(true);
    if (auto* list = mLoopListView.get()) {
        list->setItemCount(count(), true);
    }
}

ui::ListItem* ShopView::OnGetItemByIndex(ui::ListView& listView, int index) {
    // With three products, indexes 0 to 2 give a row; -1 and 3 give null.
    if (index < 0 || index >= count()) {
        return nullptr;
    }
    ui::ListItem* item = listView.newItem(ITEM_TEMPLATE);
    auto* cell = item != nullptr ? item->getComponent<ShopCellView>() : nullptr;
    if (cell == nullptr) {
        log::error("ShopView:: the row template has no ShopCellView");
        return item;
    }
    // Runs once per row object. A reused row keeps its callback, picture config and sprite source,
    // so later changes to those two view fields do not reach it; the asset bundle is passed anew
    // with each SetData.
    if (!item->initDone) {
        item->initDone = true;
        cell->ImageConfigItem = ImageConfigItem;
        cell->sprites = sprites;
        cell->Init();
        cell->CellClicked = [this](const protocol::ProductItem& p) { CellClicked(p); };
    }
    cell->SetData(ProductList[static_cast<std::size_t>(index)], index, AssetBundle);
    return item;
}

void ShopView::CellClicked(const protocol::ProductItem& productItem) {
    viewDispatcher().dispatch(CELL_CLICK_EVENT, productItem);
}

void ShopView::OnCloseClick() {
    viewDispatcher().dispatch(CLICK_CLOSE_EVENT);
}

}  // namespace quorva::economy
