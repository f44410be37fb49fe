#include "videochat/views/lists/McScrollListView.h"

#include "common/validation/UserHelper.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/ui/OptionalRefs.h"
#include "videochat/views/lists/MCUserItemView.h"
#include "videochat/views/room/VideoChatRoles.h"

namespace quorva::videochat {

void McScrollListView::Init() {
    ui::setText(ErrorText.get(), "");
    if (auto* b = UpdateButton.get(); b != nullptr && !wired_) {
        wired_ = true;
        b->onClick.add([this] { OnUpdateClick(); });
    }
    if (auto* list = mLoopListView.get()) {
        const auto* data = DataList.get();
        list->init(data ? static_cast<int>(data->size()) : 0,
                   [this](ui::ListView& l, int index) { return OnGetItemByIndex(l, index); });
    }
    ui::show(ParentLayer.get(),
             VideoChatRoles::IsHostOrOwner(mcModel.get(), RoomItem, mainUserModel.get()));
}

ui::ListItem* McScrollListView::OnGetItemByIndex(ui::ListView& list, int index) {
    const auto* data = DataList.get();
    if (!data || index < 0 || static_cast<std::size_t>(index) >= data->size()) {
        return nullptr;
    }
    ui::ListItem* row = list.newItem(MCUserItem);
    auto* cell = row != nullptr ? row->gameObject().getComponent<MCUserItemView>() : nullptr;
    if (cell == nullptr) {
        return row;
    }
    if (!row->initDone) {
        row->initDone = true;
        cell->cellClicked = [this](const protocol::videochat::McItem& item) { CellClicked(item); };
    }
    cell->SetData((*data)[static_cast<std::size_t>(index)]);
    return row;
}

void McScrollListView::CellClicked(const protocol::videochat::McItem& item) {
    log::info("McScrollListView:: cell " + item.UserName.value_or(""));
    if (auto* input = InputField.get()) {
        input->setText(item.UserName.value_or(""));
    }
}

// The typed name must pass the user-name rule; its message says why not.
void McScrollListView::OnUpdateClick() {
    const std::string name = InputField ? InputField->text() : std::string();
    std::string why;
    if (!common::UserHelper::ValidateUsername(name, why)) {
        ui::setText(ErrorText.get(), why);
        return;
    }
    ui::setText(ErrorText.get(), "");
    viewDispatcher().dispatch(MC_USER_UPDATE_EVENT, name);
}

}  // namespace quorva::videochat
