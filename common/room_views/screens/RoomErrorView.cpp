/*
 * Wires both buttons to one close path and shows the error text. roomSoundModel is set from
 * outside; without it the dialog works silently.
 */
#include "common/room_views/screens/RoomErrorView.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/RichText.h"

namespace quorva::common {

void RoomErrorView::remapReferences(const engine::CloneMap& map) {
    ui::ClassRegistry::global().remapFields(*this, map);
}

void RoomErrorView::Init() {
    for (auto* button : {&BtnBG, &BtnOk}) {
        if (auto* b = button->get()) {
            b->onClick.add([this] { OnClickClose(); });
        }
    }
}

void RoomErrorView::ShowErrorMessage(const std::string& text) {
    if (roomSoundModel) {
        roomSoundModel->Play(std::string(SoundModel::SOUND_BAO_LOI), false, 0);
    }
    gameObject().setActive(true);
    if (auto* t = ErrorText.get()) {
        // Escaped so that markup characters in the message show as text.
        t->setText(ui::escapeRichText(text));
    }
}

void RoomErrorView::OnClickClose() {
    if (roomSoundModel) {
        roomSoundModel->Play(std::string(SoundModel::SOUND_CLICK), false, 0);
    }
    // Comes last because the listener removes the dialog, and this view may go with it.
    viewDispatcher().dispatch(CLICK_CLOSE);
}

}  // namespace quorva::common
