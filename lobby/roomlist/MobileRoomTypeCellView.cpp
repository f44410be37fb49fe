/*
 * Shows a game's remote picture in a list cell that can be given one game after another. SetData
 * keeps the game and starts the download, ClearImage stops it and empties the picture, and a press
 * passes on the game kept last.
 */
#include "lobby/roomlist/MobileRoomTypeCellView.h"

#include <string>

#include "common/images/LoadRemoteImage.h"
#include "platform/log/Log.h"
#include "platform/ui/ClassRegistry.h"

namespace quorva::lobby {

void MobileRoomTypeCellView::onStart() {
    if (auto* button = clickButton.get()) {
        // The field is read at press time, so a refilled cell reports its current game.
        button->onClick.add([this] { OnClick(_roomTypeItem); });
    }
}

void MobileRoomTypeCellView::SetData(const protocol::GameItem& game) {
    _roomTypeItem = game;
    const std::string base =
        ImageConfigItem && ImageConfigItem->BaseUrl ? *ImageConfigItem->BaseUrl : std::string();
    const std::string url = base + "/" + game.iconUrl.value_or(std::string()) + ".png";
    // Stops the load of the previous game first; otherwise its picture could arrive late and
    // replace the new one.
    stopAllRoutines();
    startRoutine(common::LoadRemoteImage::RealLoadImageSprite(url, Icon, false));
    log::info("iconUrl:: " + url);
}

void MobileRoomTypeCellView::ClearImage() {
    stopAllRoutines();
    if (auto* icon = Icon.get()) {
        icon->setSprite(nullptr);
    }
}

void MobileRoomTypeCellView::OnClick(const protocol::GameItem& game) {
    if (cellClicked) {
        cellClicked(game);
    }
}

}  // namespace quorva::lobby
