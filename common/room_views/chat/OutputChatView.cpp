/*
 * Shows the room's chat lines from a shared model: the view keeps no copy, and the list holds only
 * an item count and asks MakeRow for each row it needs. Init hands over that callback, and later
 * calls change the count or redraw. The index just past the last line stands for the freeze row,
 * so the count given to the list has to follow the model's freeze state. Presses on a row leave
 * through the view's own dispatcher, while clearing is done here on the model.
 */
#include "common/room_views/chat/OutputChatView.h"

#include "common/room_views/chat/MobileChatOutPutCellVO.h"
#include "platform/log/Log.h"
#include "platform/ui/ClassRegistry.h"

namespace quorva::common {

int OutputChatView::lineCount() const {
    return roomChatModel ? static_cast<int>(roomChatModel->ChatMsgList().size()) : 0;
}

// An empty result means the player's key is not known; MakeRow then takes no line for the player's
// own.
std::string OutputChatView::myUserKey() const {
    const auto user = userModel ? userModel->UserItem() : nullptr;
    return user && user->UserKey ? *user->UserKey : std::string();
}

void OutputChatView::playClick() {
    if (roomSoundModel) {
        roomSoundModel->Play(std::string(SoundModel::SOUND_CLICK), false, 0);
    }
}

void OutputChatView::Init() {
    auto* list = mLoopListView.get();
    // Wired before the list check, so the button works even without a list; replace keeps a
    // repeated Init from clearing twice per press.
    if (auto* clear = BtnClear.get()) {
        clear->setNavigation(ui::NavigationMode::None);
        clear->onClick.replace([this] { OnClickClear(); });
    }
    if (list == nullptr) {
        return;
    }
    list->init(lineCount(),
               [this](ui::ListView& l, int index) -> ui::ListItem* { return MakeRow(l, index); });
    list->refreshShownItems();
    invoke(
        [this] {
            // Looked up again because the list may be gone or empty by the time the delay has
            // passed.
            if (auto* l = mLoopListView.get(); l != nullptr && l->itemCount() > 0) {
                l->moveToItem(0);
            }
        },
        kFirstJumpDelay);
}

// Picks the template by index and line type, then fills the cell anew on each call, since a
// recycled row may have shown another line.
ui::ListItem* OutputChatView::MakeRow(ui::ListView& list, int index) {
    if (index < 0 || !roomChatModel) {
        return nullptr;
    }
    const auto& lines = roomChatModel->ChatMsgList();
    const auto count = static_cast<int>(lines.size());
    // With 3 lines, indices 0 to 2 are lines and index 3 is the freeze row.
    if (index == count) {
        if (!roomChatModel->IsFreeze()) {
            return nullptr;
        }
        auto* row = list.newItem(ChatPrefab_Freeze);
        // Guards the add below: without it, each reuse of the row would stack one more listener on
        // the button.
        if (row != nullptr && !row->initDone) {
            row->initDone = true;
            if (auto* button = row->gameObject().getComponentInChildren<ui::Button>()) {
                button->onClick.add([model = roomChatModel] { model->IsFreeze(false); });
            }
        }
        return row;
    }
    if (index > count) {
        return nullptr;
    }
    const protocol::ChatItem& item = lines[static_cast<std::size_t>(index)];
    const std::string me = myUserKey();
    std::string_view name = ChatPrefab_Another;
    if (item.Type == protocol::ChatTypeCode::System) {
        // The test for an empty key stops a sender whose key is empty from matching a player who
        // is not known yet.
        name = ChatPrefab_System;
    } else if (item.SenderUserItem && item.SenderUserItem->UserKey && !me.empty() &&
               *item.SenderUserItem->UserKey == me) {
        name = ChatPrefab_Me;
    }
    auto* row = list.newItem(name);
    if (row == nullptr) {
        return nullptr;
    }
    auto* cell = row->gameObject().getComponent<MobileChatOutPutCellVO>();
    if (cell == nullptr) {
        return row;
    }
    if (!row->initDone) {
        row->initDone = true;
        cell->_MyUserKey = me;
        cell->imageBase = ImageConfigItem ? ImageConfigItem->BaseUrl.value_or("") : std::string();
    }
    // Stays an empty function for a line without a room, so the cell gets no join action.
    MobileChatOutPutCellVO::JoinAction join;
    if (item.RoomItem) {
        join = [this](const protocol::RoomItem& room) { OnClickJoin(room); };
    }
    cell->SetData(
        item, AssetBundle.get(), [this](const protocol::UserItem& user) { OnClickAvatar(user); },
        join);
    return row;
}

void OutputChatView::AddMessage() {
    const bool frozen = roomChatModel && roomChatModel->IsFreeze();
    log::info("OutputChatView::AddMessage::" + std::to_string(lineCount()) +
              " IsFreeze:: " + (frozen ? "True" : "False"));
    auto* list = mLoopListView.get();
    // While frozen the count is left alone, so the rows on show keep their place.
    if (frozen || list == nullptr) {
        return;
    }
    list->setItemCount(lineCount(), false);
    list->refreshShownItems();
}

void OutputChatView::RefreshChatList() {
    if (auto* list = mLoopListView.get()) {
        list->refreshShownItems();
    }
}

void OutputChatView::TriggerFreeze() {
    auto* list = mLoopListView.get();
    if (list == nullptr || !roomChatModel) {
        return;
    }
    // With 5 lines, a freeze gives 6 items and moves to item 5, the freeze row; without one it is
    // 5 items and item 4.
    const int count = lineCount() + (roomChatModel->IsFreeze() ? 1 : 0);
    list->setItemCount(count, false);
    if (count > 0) {
        list->moveToItem(count - 1);
    }
}

void OutputChatView::OnClickAvatar(const protocol::UserItem& user) {
    playClick();
    viewDispatcher().dispatch(CLICK_AVATAR_EVENT, user);
}

void OutputChatView::OnClickJoin(const protocol::RoomItem& room) {
    log::info("OnClickJoin::" + room.Name.value_or(""));
    viewDispatcher().dispatch(CLICK_JOIN_EVENT, room);
}

void OutputChatView::OnClickClear() {
    playClick();
    if (roomChatModel) {
        // Empties the shared model itself, so anything else reading these lines sees them gone
        // too; the list count follows.
        roomChatModel->ChatMsgList({});
    }
    if (auto* list = mLoopListView.get()) {
        list->setItemCount(0, true);
    }
}

}  // namespace quorva::common
