/*
 * Draws the user list from Users: Init gives the list a row count and a callback, and the list
 * gets its rows through OnGetItemByIndex. Rows are looked up in Users by index at that moment, so
 * a new Users must be followed by RefreshListView to bring title, count and visible rows back in
 * line.
 */
#include "common/room_views/users/MobileRoomUserListView.h"

#include "common/room_views/users/UserListItemVO.h"
#include "platform/engine/GameObject.h"

namespace quorva::common {

std::string MobileRoomUserListView::Title(std::size_t count) {
    return " " + std::to_string(count);
}

void MobileRoomUserListView::showTitle() {
    if (auto* title = TxtTittle.get()) {
        title->setText(Title(Users.size()));
    }
}

void MobileRoomUserListView::Init() {
    showTitle();
    if (auto* list = mLoopListView.get()) {
        list->init(static_cast<int>(Users.size()),
                   [this](ui::ListView& l, int index) { return OnGetItemByIndex(l, index); });
    }
}

void MobileRoomUserListView::RefreshListView() {
    showTitle();
    if (auto* list = mLoopListView.get()) {
        list->setItemCount(static_cast<int>(Users.size()), false);
        // An update can change or reorder users while the count stays the same, so the visible
        // rows are filled again too.
        list->refreshShownItems();
    }
}

ui::ListItem* MobileRoomUserListView::OnGetItemByIndex(ui::ListView& listView, int index) {
    // An index outside Users gives no row instead of reading past the vector.
    if (index < 0 || static_cast<std::size_t>(index) >= Users.size()) {
        return nullptr;
    }
    ui::ListItem* row = listView.newItem(UserListItem);
    auto* vo = row != nullptr ? row->gameObject().getComponent<UserListItemVO>() : nullptr;
    if (vo == nullptr) {
        return row;
    }
    // Rows are reused: the set-up runs once per row, which keeps its BaseUrl from then on, while
    // SetData below runs on each request.
    if (!row->initDone) {
        const auto images = configModel ? configModel->ImageConfig() : nullptr;
        vo->BaseUrl = images ? images->BaseUrl.value_or("") : std::string();
        vo->Init();
        row->initDone = true;
    }
    vo->SetData(Users[static_cast<std::size_t>(index)], 0,
                [this](const protocol::UserItem& user) { UserCellClicked(user); });
    return row;
}

void MobileRoomUserListView::UserCellClicked(const protocol::UserItem& userItem) {
    if (soundModel) {
        soundModel->Play(std::string(SoundModel::SOUND_CLICK), false, 0);
    }
    viewDispatcher().dispatch(CLICK_CELL_EVENT, userItem);
}

}  // namespace quorva::common
