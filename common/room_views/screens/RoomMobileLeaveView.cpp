/*
 * Draws the room's name, description and lock from roomItem and raises an event when the button is
 * clicked. Init draws once, so whoever replaces roomItem later has to call UpdateView.
 */
#include "common/room_views/screens/RoomMobileLeaveView.h"

#include "platform/ui/ClassRegistry.h"
#include "platform/ui/RichText.h"

namespace quorva::common {

void RoomMobileLeaveView::remapReferences(const engine::CloneMap& map) {
    ui::ClassRegistry::global().remapFields(*this, map);
}

std::string RoomMobileLeaveView::NameMarkup(const protocol::RoomItem& room) {
    // Name and description are escaped separately, before the tags are added; escaping the joined
    // text would also disable the tags.
    std::string text = ui::escapeRichText(room.Name.value_or(""));
    const std::string description = room.Description.value_or("");
    if (!description.empty()) {
        text += "\n <i><size=30>" + ui::escapeRichText(description) + "</size></i>";
    }
    return text;
}

void RoomMobileLeaveView::Init() {
    if (auto* b = BtnX.get()) {
        b->onClick.add([this] { OnXClick(); });
    }
    UpdateView();
}

void RoomMobileLeaveView::UpdateView() {
    // Without a room, the name and lock stay as they were.
    if (!roomItem) {
        return;
    }
    if (auto* t = NameText.get()) {
        t->setText(NameMarkup(*roomItem));
    }
    if (auto* lock = LockObject.get()) {
        lock->setActive(roomItem->IsPrivate);
    }
}

void RoomMobileLeaveView::OnXClick() {
    if (soundModel) {
        soundModel->Play(std::string(SoundModel::SOUND_CLICK), false, 0);
    }
    viewDispatcher().dispatch(CLOSE_BUTTON_CLICK);
}

}  // namespace quorva::common
