/*
 * Shows the room levels of the current game as tiles and turns taps on them into events. init
 * wires the buttons, hides the template and runs UpdateView, which reads rooms, levels and game
 * type from roomListModel and copies the template into the scroll content. A tapped tile calls
 * back with its level, and the roomType stored by UpdateView decides whether a whole room or only
 * the level number is sent. The models therefore have to be set before init runs.
 */
#include "lobby/roomlist/MobileRoomListView_2.h"

#include <algorithm>

#include "lobby/roomlist/MobileRoomListView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/log/Log.h"
#include "platform/ui/RectTransform.h"
#include "protocol/shared/ServerCodes.h"

namespace quorva::lobby {
namespace {

using protocol::ServerTypeCode;

bool joinsFirstRoom(std::int32_t type) {
    for (auto joined : {ServerTypeCode::Dice, ServerTypeCode::SlotMachine, ServerTypeCode::Sicbo}) {
        if (type == static_cast<std::int32_t>(joined)) {
            return true;
        }
    }
    return false;
}

// The order of the list decides: for levels 2, 1, 2 and level 2 it returns the first entry. The
// result points into the caller's vector, so it holds only as long as that vector is left
// unchanged; it is null when no room has the level.
const protocol::RoomItem* firstOfLevel(const std::vector<protocol::RoomItem>& rooms,
                                       std::int32_t level) {
    const auto it = std::find_if(rooms.begin(), rooms.end(),
                                 [level](const protocol::RoomItem& r) { return r.Level == level; });
    return it == rooms.end() ? nullptr : &*it;
}

}  // namespace

void MobileRoomListView_2::init() {
    // Both buttons close the view through the same handler, and either may be absent.
    for (const auto& b : {BtnBG, BtnClose}) {
        if (auto* button = b.get()) {
            button->onClick.add([this] { OnCloseClick(); });
        }
    }
    if (auto* prefab = Prefab.get()) {
        // The template only serves as the source of the copies, so it must not show as a tile
        // itself.
        prefab->gameObject().setActive(false);
    }
    UpdateView();
}

void MobileRoomListView_2::UpdateView() {
    // A missing model is treated like an empty list. This path returns before roomType is set, so
    // roomType keeps its earlier value, 0 at first.
    if (!roomListModel || roomListModel->RoomList().empty()) {
        if (auto* label = Label_NoRoomFound.get()) {
            label->setActive(true);
        }
        return;
    }
    if (auto* label = Label_NoRoomFound.get()) {
        label->setActive(false);
    }
    // Kept in a field because CellRoomClicked needs it later, when a tile is tapped.
    roomType = roomListModel->GetGameType();
    if (auto* name = TxtGameName.get()) {
        name->setText(MobileRoomListView::GameName(roomType));
    }
    auto* prefab = Prefab.get();
    auto* area = mScroll.get();
    if (prefab == nullptr || area == nullptr || area->content() == nullptr || scene() == nullptr) {
        return;
    }
    const auto& rooms = roomListModel->RoomList();
    const auto pictures = [this](const std::string& n) { return Picture(n); };
    // RoomLevel sets the order of the tiles, and a level that no room has gets no tile. Each call
    // adds a new set of copies and removes none.
    for (const auto level : roomListModel->RoomLevel()) {
        const auto* sample = firstOfLevel(rooms, level);
        if (sample == nullptr) {
            continue;
        }
        auto& copy = scene()->instantiate(prefab->gameObject(), &area->content()->gameObject());
        copy.setLocalScale({1, 1, 1});
        // init switched the template off, so each copy is switched on here.
        copy.setActive(true);
        auto* tile = copy.getComponent<RoomItemLevelVO>();
        if (tile == nullptr) {
            continue;
        }
        tile->mCellRoomClicked = [this](std::int32_t l) { CellRoomClicked(l); };
        // Only level 4 of Dice passes "Tour"; level 3 of Dice, or level 4 of another game, passes
        // an empty string.
        const bool tour =
            sample->Level == 4 && roomType == static_cast<std::int32_t>(ServerTypeCode::Dice);
        tile->SetData(assetBundleModel, *sample, tour ? "Tour" : "", pictures);
    }
}

ui::SpritePtr MobileRoomListView_2::Picture(const std::string& name) const {
    for (const auto& sprite : Sprites) {
        if (!sprite) {
            continue;
        }
        // Sprite names may carry a folder: in "lobby/Tour" the last slash is at 5, so the text
        // from 6 on, "Tour", is compared. A name without a slash is compared whole, and the first
        // match wins.
        const auto slash = sprite->name.rfind('/');
        const std::string own =
            slash == std::string::npos ? sprite->name : sprite->name.substr(slash + 1);
        if (own == name) {
            return sprite;
        }
    }
    return nullptr;
}

void MobileRoomListView_2::OnCloseClick() {
    if (soundModel) {
        soundModel->Play(std::string(common::SoundModel::SOUND_CLICK), false, 0);
    }
    viewDispatcher().dispatch(CLICK_CLOSE_EVENT);
}

void MobileRoomListView_2::CellRoomClicked(std::int32_t level) {
    if (soundModel) {
        soundModel->Play(std::string(common::SoundModel::SOUND_CLICK), false, 0);
    }
    // The limit is read only for the log line; it has no influence on which event is sent.
    const auto server = configModel ? configModel->serverConfigItem() : nullptr;
    log::info(std::string("CellRoomClicked::IsJoinRoomLimited::") +
              (server && server->IsJoinRoomLimited ? "True" : "False"));
    if (joinsFirstRoom(roomType)) {
        if (roomListModel) {
            // The room is looked up anew in the model's present list, not remembered from when the
            // tile was built. If the level has no room by now, nothing is sent.
            if (const auto* room = firstOfLevel(roomListModel->RoomList(), level)) {
                viewDispatcher().dispatch(CLICK_JOIN_EVENT, *room);
            }
        }
        return;
    }
    viewDispatcher().dispatch(CLICK_QUICK_JOIN_EVENT, level);
}

}  // namespace quorva::lobby
