/*
 * Wires the back button to a handler that plays the click sound, when there is a sound model, and
 * then reports the press.
 */
#include "games/slots/views/MobileSlotSidePanels/MobileSlotStopWatchingView.h"

namespace quorva::games::slots {

void MobileSlotStopWatchingView::Init() {
    if (BackButtton) {
        BackButtton->onClick.replace([this] { BackButttonOnclick(); });
    }
}

void MobileSlotStopWatchingView::BackButttonOnclick() {
    if (roomSoundModel) {
        roomSoundModel->Play(std::string(common::SoundModel::SOUND_CLICK), false, 0);
    }
    viewDispatcher().dispatch(STOP_WATCHING_CLICK);
}

}  // namespace quorva::games::slots
