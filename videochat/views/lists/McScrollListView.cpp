/*
 * Runs the host panel on the shared NameListPanel steps, supplying its own row class, row
 * template, button and event.
 */
#include "videochat/views/lists/McScrollListView.h"

#include "videochat/views/lists/MCUserItemView.h"
#include "videochat/views/lists/NameListPanel.h"

namespace quorva::videochat {

void McScrollListView::Init() {
    // wired_ is passed by reference, so a repeated Init sets up the rows again without adding a
    // second click handler.
    NameListPanel::Open(*this, UpdateButton.get(), wired_, &McScrollListView::OnUpdateClick);
}

ui::ListItem* McScrollListView::OnGetItemByIndex(ui::ListView& list, int index) {
    return NameListPanel::Row<MCUserItemView>(*this, list, index, MCUserItem);
}

void McScrollListView::CellClicked(const protocol::videochat::McItem& item) {
    NameListPanel::Fill(InputField.get(), "McScrollListView", item.UserName.value_or(""));
}

// The typed name must pass the user-name rule; its message says why not.
void McScrollListView::OnUpdateClick() {
    // When Typed returns none, no event is sent and the screen stays open.
    if (auto name = NameListPanel::Typed(*this)) {
        viewDispatcher().dispatch(MC_USER_UPDATE_EVENT, *name);
    }
}

}  // namespace quorva::videochat
