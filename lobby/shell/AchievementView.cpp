/*
 * Gives the background and the close button the same handler: a click sound if there is a model,
 * then the close event.
 */
#include "lobby/shell/AchievementView.h"

#include <string>

namespace quorva::lobby {

// Call once; a second call would add the handlers again.
void AchievementView::Init() {
    for (auto* b : {BtnBG.get(), BtnClose.get()}) {
        if (b != nullptr) {
            b->onClick.add([this] {
                if (soundModel) {
                    soundModel->Play(std::string(common::SoundModel::SOUND_CLICK), false, 0);
                }
                viewDispatcher().dispatch(CLICK_CLOSE_EVEN);
            });
        }
    }
}

}  // namespace quorva::lobby
