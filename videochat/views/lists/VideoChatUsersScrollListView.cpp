/*
 * Runs the room user panel on the shared NameListPanel steps, with the force-leave button as the
 * one that sends the typed name.
 */
#include "videochat/views/lists/VideoChatUsersScrollListView.h"

#include "videochat/views/lists/NameListPanel.h"
#include "videochat/views/lists/VideoChatUserItemView.h"

namespace quorva::videochat {

void VideoChatUsersScrollListView::Init() {
    // Open keeps this panel's address in its handlers and calls ForceLeaveRoomClick through the
    // member pointer.
    NameListPanel::Open(*this, ForceLeaveRoomButton.get(), wired_,
                        &VideoChatUsersScrollListView::ForceLeaveRoomClick);
}

ui::ListItem* VideoChatUsersScrollListView::OnGetItemByIndex(ui::ListView& list, int index) {
    return NameListPanel::Row<VideoChatUserItemView>(*this, list, index, VideoChatUserItemCell);
}

void VideoChatUsersScrollListView::CellClicked(const protocol::UserItem& item) {
    NameListPanel::Fill(InputField.get(), "VideoChatUsersScrollListView",
                        item.UserName.value_or(""));
}

void VideoChatUsersScrollListView::ForceLeaveRoomClick() {
    // The event goes out only with a name that passed the rule; the mediator does the rest.
    if (auto name = NameListPanel::Typed(*this)) {
        viewDispatcher().dispatch(FORCE_LEAVE_ROOM_EVENT, *name);
    }
}

}  // namespace quorva::videochat
