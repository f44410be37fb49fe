/*
 * Registers the list panels, their row cells and the controller view under their class names,
 * tying each named reference to a member and marking it required or optional. The names are the
 * lookup keys, so they must match what the templates use.
 */
#include "videochat/views/lists/ListClasses.h"

#include "videochat/views/lists/MCUserItemView.h"
#include "videochat/views/lists/McScrollListView.h"
#include "videochat/views/lists/VideoChatUserItemView.h"
#include "videochat/views/lists/VideoChatUsersScrollListView.h"
#include "videochat/views/lists/VideoChatViewControllerView.h"

namespace quorva::videochat {
namespace {

// Fits a Cell type that has these five members. Only the text and the click button are required,
// so a row may go without the rest.
template <class Cell>
void addCell(ui::ClassRegistry& registry, const char* name) {
    using ui::Need;
    registry.add<Cell>(name)
        .ref("mRoot", &Cell::mRoot, Need::Optional)
        .ref("mText", &Cell::mText, Need::Required)
        .ref("mArrow", &Cell::mArrow, Need::Optional)
        .ref("mWaitingIcon", &Cell::mWaitingIcon, Need::Optional)
        .ref("clickButton", &Cell::clickButton, Need::Required);
}

}  // namespace

void RegisterListClasses(ui::ClassRegistry& registry) {
    // The first class registered stands for the whole set, so a repeated call adds nothing twice.
    if (registry.find("McScrollListView") != nullptr) {
        return;
    }
    using ui::Need;
    using M = McScrollListView;
    registry.add<M>("McScrollListView")
        .ref("mLoopListView", &M::mLoopListView, Need::Required)
        .ref("UpdateButton", &M::UpdateButton, Need::Required)
        .ref("InputField", &M::InputField, Need::Required)
        .ref("ParentLayer", &M::ParentLayer, Need::Required)
        .ref("ErrorText", &M::ErrorText, Need::Required);
    using U = VideoChatUsersScrollListView;
    registry.add<U>("VideoChatUsersScrollListView")
        .ref("mLoopListView", &U::mLoopListView, Need::Required)
        .ref("UpdateButton", &U::UpdateButton, Need::Optional)
        .ref("ForceLeaveRoomButton", &U::ForceLeaveRoomButton, Need::Required)
        .ref("ErrorText", &U::ErrorText, Need::Required)
        .ref("InputField", &U::InputField, Need::Required)
        .ref("ParentLayer", &U::ParentLayer, Need::Required);
    addCell<MCUserItemView>(registry, "MCUserItemView");
    addCell<VideoChatUserItemView>(registry, "VideoChatUserItemView");
    registry.add<VideoChatViewControllerView>("VideoChatViewControllerView");
}

}  // namespace quorva::videochat
