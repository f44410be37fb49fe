#include "videochat/views/lists/VideoChatUsersScrollListView.h"

#include "common/validation/UserHelper.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/ui/OptionalRefs.h"
#include "videochat/views/lists/VideoChatUserItemView.h"
#include "videochat/views/room/VideoChatRoles.h"

namespace quorva::videochat {

void VideoChatUsersScrollListView::Init() {
    ui::setText(ErrorText.get(), "");
    if (auto* b = ForceLeaveRoomButton.get(); b != nullptr && !wired_) {
        wired_ = true;
        b->onClick.add([this] { ForceLeaveRoomClick(); });
    }
    if (auto* list = mLoopListView.get()) {
        const auto* data = DataList.get();
        list->init(data ? static_cast<int>(data->size()) : 0,
                   [this](ui::ListView& l, int index) { return OnGetItemByIndex(l, index); });
    }
    ui::show(ParentLayer.get(),
             VideoChatRoles::IsHostOrOwner(mcModel.get(), RoomItem, mainUserModel.get()));
}

ui::ListItem* VideoChatUsersScrollListView::OnGetItemByIndex(ui::ListView& list, int index) {
    const auto* data = DataList.get();
    if (!data || index < 0 || static_cast<std::size_t>(index) >= data->size()) {
        return nullptr;
    }
    ui::ListItem* row = list.newItem(VideoChatUserItemCell);
    auto* cell = row != nullptr ? row->gameObject().getComponent<VideoChatUserItemView>() : nullptr;
    if (cell == nullptr) {
        return row;
    }
    if (!row->initDone) {
        row->initDone = true;
        cell->cellClicked = [this](const protocol::UserItem& item) { CellClicked(item); };
    }
    cell->SetData((*data)[static_cast<std::size_t>(index)]);
    return row;
}

void VideoChatUsersScrollListView::CellClicked(const protocol::UserItem& item) {
    log::info("VideoChatUsersScrollListView:: cell " + item.UserName.value_or(""));
    if (auto* input = InputField.get()) {
        input->setText(item.UserName.value_or(""));
    }
}

void VideoChatUsersScrollListView::ForceLeaveRoomClick() {
    const std::string name = InputField ? InputField->text() : std::string();
    std::string why;
    if (!common::UserHelper::ValidateUsername(name, why)) {
        ui::setText(ErrorText.get(), why);
        return;
    }
    ui::setText(ErrorText.get(), "");
    viewDispatcher().dispatch(FORCE_LEAVE_ROOM_EVENT, name);
}

}  // namespace quorva::videochat
