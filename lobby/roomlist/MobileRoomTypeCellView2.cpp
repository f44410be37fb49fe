/*
 * Fills a list row with a game's name and a picture from the loaded packs, without any download.
 * Init wires the press once per row, while SetData runs for every game the row is given and sets
 * name, picture and button visibility anew. A press logs the game kept last and hands it to
 * cellClicked.
 */
#include "lobby/roomlist/MobileRoomTypeCellView2.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/json/Json.h"
#include "platform/log/Log.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/RichText.h"

namespace quorva::lobby {
namespace {

std::string text(const json::Text& value) {
    return value.value_or(std::string());
}

}  // namespace

void MobileRoomTypeCellView2::Init(std::shared_ptr<common::IAssetBundleModel> bundles) {
    if (auto* button = clickButton.get()) {
        // Reads the field when pressed, so this one handler stays right after each later SetData.
        button->onClick.add([this] { OnClick(_roomTypeItem); });
    }
    // A null argument leaves an assetBundle that was set earlier in place.
    if (bundles) {
        assetBundle = std::move(bundles);
    }
}

void MobileRoomTypeCellView2::SetData(const protocol::GameItem& game, int index) {
    _roomTypeItem = game;
    const std::string icon = text(game.iconUrl);
    if (auto* name = RoomType.get()) {
        // Escaped so that markup characters in a game's name show as plain text.
        name->setText(ui::escapeRichText(text(game.name)));
    }
    auto* image = Icon.get();
    if (icon.empty()) {
        if (image != nullptr) {
            image->setSprite(nullptr);
        }
        if (auto* button = clickButton.get()) {
            button->gameObject().setActive(false);
        }
    } else {
        if (auto* button = clickButton.get()) {
            // Needed for reused rows: the previous game may have had no iconUrl and left the
            // button hidden.
            button->gameObject().setActive(true);
        }
        // The packs hold it when their model serves it; the sprite source
        // gives its drawable form.
        const bool held = assetBundle && assetBundle->loadImage(icon) != nullptr;
        if (image != nullptr) {
            // Without a held picture or a sprite source the image is emptied, so the row cannot
            // keep the picture of its previous game.
            image->setSprite(held && sprites ? sprites->sprite(icon) : nullptr);
        }
    }
    log::info("iconUrl:: " + icon + " index::" + std::to_string(index) +
              " name:: " + text(game.name));
}

void MobileRoomTypeCellView2::OnClick(const protocol::GameItem& game) {
    log::info("OnClick:: " + text(game.iconUrl) + " " + text(game.name) + " " +
              std::to_string(game.gameType) + " " + text(game.id) + " " + json::write(game));
    if (cellClicked) {
        cellClicked(game);
    }
}

}  // namespace quorva::lobby
