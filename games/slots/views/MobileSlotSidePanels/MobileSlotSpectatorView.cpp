/*
 * Writes the banner text once in Init and reports the return button's press a single time, with
 * _isRequest as the latch.
 */
#include "games/slots/views/MobileSlotSidePanels/MobileSlotSpectatorView.h"

#include "platform/ui/RichText.h"

namespace quorva::games::slots {

void MobileSlotSpectatorView::Init() {
    if (BtnReturn) {
        BtnReturn->onClick.replace([this] { BtnReturnOnclick(); });
    }
    // Without a model or a machine the text is left as it stands.
    const auto machine = slotModel ? slotModel->GetMachineItem() : nullptr;
    if (TxtWatching && machine) {
        TxtWatching->setText(
            "You are watching machine <color=Yellow>#" +
            ui::escapeRichText(machine->MachineId.value_or("")) + "</color> - <color=Red>" +
            ui::escapeRichText(machine->UserName.value_or("")) + "</color> is playing");
    }
}

void MobileSlotSpectatorView::BtnReturnOnclick() {
    if (_isRequest) {
        return;
    }
    // Set before the dispatch, so a press that arrives while the listeners run is already ignored.
    _isRequest = true;
    if (roomSoundModel) {
        roomSoundModel->Play(std::string(common::SoundModel::SOUND_CLICK), false, 0);
    }
    viewDispatcher().dispatch(STOP_WATCHING_CLICK);
}

}  // namespace quorva::games::slots
