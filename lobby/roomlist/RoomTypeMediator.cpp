/*
 * Connects the game-type screen with the model and the state machine. onRegister hands the view
 * its helpers, listens for taps and model updates, and fills the tile list. A tap on a tile looks
 * its game up in the model again and passes it to the machine, while an update refills the tiles
 * and reloads the scroller.
 */
#include "lobby/roomlist/RoomTypeMediator.h"

#include <string>

#include "common/context/EventNames.h"
#include "lobby/roomlist/RoomListViewModel.h"
#include "lobby/roomlist/RoomTypeModel.h"
#include "platform/log/Log.h"

namespace quorva::lobby {

void RoomTypeMediator::inject(ioc::Injector& injector) {
    roomTypeModel = injector.get<IRoomTypeModel>();
    stateMachine = injector.get<IRoomListStateMachine>();
    viewModel = injector.get<common::IViewModel>();
    assetBundleModel = injector.get<common::IAssetBundleModel>();
    sprites = injector.tryGet<ui::SpriteSource>();
}

common::RoomTypeItem RoomTypeMediator::TileOf(const protocol::GameItem& game) {
    common::RoomTypeItem item;
    // GameOf finds the full game again by this Id, as the tile keeps just the fields set here.
    item.Id = game.gameType;
    item.Name = game.name.value_or(std::string());
    item.IconString = game.iconUrl.value_or(std::string());
    return item;
}

std::optional<protocol::GameItem> RoomTypeMediator::GameOf(const IRoomTypeModel& model,
                                                           const common::RoomTypeItem& item) {
    // The first match wins: if two games had gameType 3, both tiles would lead to the earlier one.
    for (const auto& game : model.RoomTypeList()) {
        if (game.gameType == item.Id) {
            return game;
        }
    }
    return std::nullopt;
}

void RoomTypeMediator::onRegister() {
    view().assetBundleModel = assetBundleModel;
    view().sprites = sprites;
    listen(view().viewDispatcher(), RoomTypeView::JOIN_ROOM_CLICK_EVENT,
           [this](const common::RoomTypeItem& item) { getRoomList(item); });
    listen(view().viewDispatcher(), RoomTypeView::CREATE_ROOM_CLICK_EVENT,
           [this] { createRoom(); });
    listen(dispatcher(), RoomTypeModel::UPDATE, [this] { modelUpdate(); });
    // The tiles have to be in place before init() sets the view up.
    fill();
    view().init();
}

void RoomTypeMediator::fill() {
    auto& list = view().RoomTypeList;
    // Cleared first, as modelUpdate comes through here again and the model's whole list is copied
    // each time.
    list.clear();
    for (const auto& game : roomTypeModel->RoomTypeList()) {
        list.push_back(TileOf(game));
    }
}

void RoomTypeMediator::getRoomList(const common::RoomTypeItem& item) {
    if (const auto game = GameOf(*roomTypeModel, item)) {
        stateMachine->GetRoomList(*game);
        return;
    }
    log::warning("RoomTypeMediator:: no game of type " + std::to_string(item.Id));
}

void RoomTypeMediator::createRoom() {
    // Null when the current view variant has no such screen; the tap then just leaves a warning in
    // the log.
    if (const auto* item =
            viewModel->PrefabItem(std::string(RoomListViewModel::CreateRoomPrefab))) {
        dispatcher().dispatch(common::PrefabEvent::ADD_ITEM, *item);
        return;
    }
    log::warning("RoomTypeMediator:: the view variant has no CreateRoomPrefab");
}

void RoomTypeMediator::modelUpdate() {
    fill();
    if (auto* scroller = view().Scroller.get()) {
        scroller->reload(0);
    }
}

}  // namespace quorva::lobby
