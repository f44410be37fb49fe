/*
 * Wires the join dialog's buttons, checks the length of the typed key and turns clicks into the
 * view's two events. RoomItem has to be set before Init, because the title is written there and
 * nowhere else here. An error text stays in the dialog for a private room and otherwise ends in
 * the cancel event.
 */
#include "common/room_views/screens/RoomJoinView.h"

#include "platform/ui/ClassRegistry.h"
#include "platform/ui/RichText.h"

namespace quorva::common {

void RoomJoinView::remapReferences(const engine::CloneMap& map) {
    ui::ClassRegistry::global().remapFields(*this, map);
}

bool RoomJoinView::KeyAccepted(std::string_view key) {
    std::size_t count = 0;
    for (const char c : key) {
        // UTF-8 continuation bytes have the top bits 10 and are skipped, so a two-byte letter
        // counts once.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++count;
        }
    }
    return count == 0 || (count >= 3 && count <= 15);
}

std::string RoomJoinView::Title(const protocol::RoomItem& room) {
    return "Join Room (" + ui::escapeRichText(room.Name.value_or("")) + ")";
}

void RoomJoinView::Init() {
    if (auto* b = BtnJoin.get()) {
        b->onClick.add([this] { OnJoinRoomClick(); });
    }
    if (auto* b = BtnCancel.get()) {
        b->onClick.add([this] { OnClickCancel(); });
    }
    if (auto* t = TxtTittle.get(); t != nullptr && RoomItem) {
        t->setText(Title(*RoomItem));
    }
}

bool RoomJoinView::NeedsKey() const {
    if (!RoomItem || !RoomItem->IsPrivate) {
        return false;
    }
    const auto user = mainUserModel ? mainUserModel->UserItem() : nullptr;
    const std::string me = user ? user->UserKey.value_or("") : std::string();
    // A player without a known key is asked even when OwnerId is empty too; comparing two empty
    // strings alone would take them for the owner.
    return RoomItem->OwnerId.value_or("") != me || me.empty();
}

void RoomJoinView::OnJoinRoomClick() {
    const std::string key = m_MaterialInputField ? m_MaterialInputField->text() : std::string();
    if (!KeyAccepted(key)) {
        showErrorMessage(std::string(KEY_REFUSED));
        return;
    }
    if (auto* t = ErrorText.get()) {
        t->setText("");
    }
    viewDispatcher().dispatch(ONCLICK_JOIN, key);
}

void RoomJoinView::OnClickCancel() {
    if (auto* t = ErrorText.get()) {
        t->setText("");
    }
    viewDispatcher().dispatch(ONCLICK_CANCEL);
}

void RoomJoinView::showErrorMessage(const std::string& text) {
    if (RoomItem && RoomItem->IsPrivate) {
        if (auto* t = ErrorText.get()) {
            t->setText(ui::escapeRichText(text));
        }
        return;
    }
    // Without a private room the text is dropped and the dialog gives up.
    viewDispatcher().dispatch(ONCLICK_CANCEL);
}

}  // namespace quorva::common
