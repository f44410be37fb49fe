/*
 * Feeds a list view with one row per game and passes taps on as events. Init gives the list its
 * row count and a callback that builds or refills rows from DataList. A row is wired once, then
 * given its game each time it is asked for. When the model changes, ModelUpdated hands over the
 * new count, and a tap plays the click sound and sends the game out.
 */
#include "lobby/roomlist/MobileRoomTypeView2.h"

#include <string>

#include "lobby/roomlist/MobileRoomTypeCellView2.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/ui/ClassRegistry.h"

namespace quorva::lobby {
namespace {

std::string text(const json::Text& value) {
    return value.value_or(std::string());
}

}  // namespace

int MobileRoomTypeView2::count() const {
    // A missing list counts as empty, so the index check in OnGetItemByIndex also protects the
    // dereference of DataList.
    return DataList != nullptr ? static_cast<int>(DataList->size()) : 0;
}

void MobileRoomTypeView2::Init() {
    if (auto* list = mLoopListView.get()) {
        list->init(count(),
                   [this](ui::ListView& l, int index) { return OnGetItemByIndex(l, index); });
    }
}

ui::ListItem* MobileRoomTypeView2::OnGetItemByIndex(ui::ListView& listView, int index) {
    // For five games only 0 to 4 give a row; any other index gets null.
    if (index < 0 || index >= count()) {
        return nullptr;
    }
    const auto& game = (*DataList)[static_cast<std::size_t>(index)];
    log::info("OnGetItemByIndex:: name:: " + text(game.name) +
              " gameType::" + std::to_string(game.gameType) + " iconUrl::" + text(game.iconUrl) +
              " id:" + text(game.id) + " description::" + text(game.description));
    ui::ListItem* item = listView.newItem(ITEM_TEMPLATE);
    auto* cell = item != nullptr ? item->getComponent<MobileRoomTypeCellView2>() : nullptr;
    if (cell == nullptr) {
        log::error("MobileRoomTypeView2:: the row template has no MobileRoomTypeCellView2");
        return item;
    }
    // The flag stays with the item when the list reuses it. Without it, each reuse would add one
    // more press handler through Init, and a single tap would be reported several times.
    if (!item->initDone) {
        item->initDone = true;
        cell->Init(assetBundleModel);
        cell->cellClicked = [this](const protocol::GameItem& g) { CellClicked(g); };
        cell->ImageConfigItem = ImageConfigItem;
        cell->sprites = sprites;
    }
    // Outside the block above, because a reused row still holds its former game.
    cell->SetData(game, index);
    return item;
}

void MobileRoomTypeView2::CellClicked(const protocol::GameItem& game) {
    log::info("CellClicked 2::" + text(game.name) + " description::" + text(game.description));
    if (soundModel) {
        soundModel->Play(std::string(common::SoundModel::SOUND_CLICK), false, 0);
    }
    viewDispatcher().dispatch(CELL_CLICK_EVENT, game);
}

void MobileRoomTypeView2::ModelUpdated() {
    if (auto* list = mLoopListView.get()) {
        // Counts afresh, as the model's list may have grown or shrunk since Init.
        list->setItemCount(count(), true);
    }
}

}  // namespace quorva::lobby
