/*
 * Supplies the scroller with user rows and turns row presses into view events. Init makes the view
 * the data source, which the scroller asks for the count, the size and the cells; after Users
 * changes, Reload is needed to show it.
 */
#include "account/users/views/UsersView.h"

#include "account/users/views/UserCellView.h"
#include "platform/log/Log.h"
#include "platform/ui/ClassRegistry.h"

namespace quorva::account {

void UsersView::remapReferences(const engine::CloneMap& map) {
    ui::ClassRegistry::global().remapFields(*this, map);
}

void UsersView::Init() {
    if (auto* s = myScroller.get()) {
        s->setDataSource(this);
    }
}

void UsersView::Reload() {
    if (auto* s = myScroller.get()) {
        s->reload(0);
    }
}

void UsersView::Close() {
    viewDispatcher().dispatch(CLICK_CLOSE_EVENT);
}

int UsersView::cellCount(ui::Scroller&) {
    return Users ? static_cast<int>(Users->size()) : 0;
}

float UsersView::cellSize(ui::Scroller&, int) {
    return kRowSize;
}

ui::ScrollerCell* UsersView::cellView(ui::Scroller& scroller, int dataIndex, std::int64_t) {
    auto* prefab = userCellViewPrefab.get();
    // With three users, indices 0 to 2 get a row, while -1 and 3 give null.
    if (!Users || prefab == nullptr || dataIndex < 0 ||
        dataIndex >= static_cast<int>(Users->size())) {
        return nullptr;
    }
    ui::ScrollerCell* cell = scroller.getCell(*prefab);
    auto* row = cell != nullptr ? cell->getComponent<UserCellView>() : nullptr;
    if (row != nullptr) {
        row->SetData((*Users)[static_cast<std::size_t>(dataIndex)]);
        // Assigning replaces the callback, so a row that is filled again still raises one event
        // per press.
        row->cellClicked = [this](const protocol::UserItem& user) {
            log::info("click::" + user.UserName.value_or(""));
            viewDispatcher().dispatch(CLICK_EVENT, user);
        };
    }
    return cell;
}

}  // namespace quorva::account
