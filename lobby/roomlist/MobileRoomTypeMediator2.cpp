/*
 * Connects the second game-type view to the game-type model and the room-list machine, and lends
 * it the sound, pack and sprite services. Taps come in on the view's own dispatcher and lead to a
 * room request; model updates come in on the shared one and make the view count its rows again.
 */
#include "lobby/roomlist/MobileRoomTypeMediator2.h"

#include <string>

#include "lobby/roomlist/RoomTypeModel.h"
#include "platform/log/Log.h"

namespace quorva::lobby {

void MobileRoomTypeMediator2::onRegister() {
    log::info("MobileRoomTypeMediator2 :: OnRegister:: ");
    // A pointer to the model's list, not a copy, so the view sees changed games without a new
    // assignment.
    view().DataList = &roomTypeModel->RoomTypeList();
    view().soundModel = soundModel;
    view().assetBundleModel = assetBundleModel;
    view().sprites = sprites;
    view().ImageConfigItem = ConfigModel->ImageConfig();
    listen(view().viewDispatcher(), MobileRoomTypeView2::CELL_CLICK_EVENT,
           [this](const ioc::Event& e) { cellClick(e); });
    listen(dispatcher(), RoomTypeModel::UPDATE, [this] { modelUpdate(); });
    // Must follow the assignments above: Init counts DataList, and each row takes its services
    // from the view once, when first set up.
    view().Init();
}

void MobileRoomTypeMediator2::cellClick(const ioc::Event& event) {
    log::info("MobileRoomTypeMediator2 :: cellClick:: ");
    const auto* game = event.dataAs<protocol::GameItem>();
    if (game == nullptr) {
        log::error("MobileRoomTypeMediator2:: a cell click without a game; nothing asked");
        return;
    }
    stateMachine->GetRoomList(*game);
}

void MobileRoomTypeMediator2::modelUpdate() {
    // The names are collected for the log line only; the view reads the list itself.
    std::string names;
    for (const auto& game : roomTypeModel->RoomTypeList()) {
        names += " " + game.name.value_or(std::string());
    }
    log::info("MobileRoomTypeMediator2 :: modelUpdate:: " + names);
    view().ModelUpdated();
}

}  // namespace quorva::lobby
