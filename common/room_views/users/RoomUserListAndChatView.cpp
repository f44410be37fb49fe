/*
 * Gives both closing buttons the same handler, a click sound if there is a model and then the
 * close event, and answers the keyboard ratio from the current platform.
 */
#include "common/room_views/users/RoomUserListAndChatView.h"

#include <string>

namespace quorva::common {

void RoomUserListAndChatView::Init() {
    for (auto* b : {BtnBG.get(), BtnClose.get()}) {
        if (b == nullptr) {
            continue;
        }
        b->setNavigation(ui::NavigationMode::None);
        b->onClick.replace([this] {
            if (soundModel.get()) {
                soundModel->Play(std::string(SoundModel::SOUND_CLICK), false, 0);
            }
            viewDispatcher().dispatch(CLICK_CLOSE_EVENT);
        });
    }
}

// The metrics pointer may be null; on Android the ratio is then 0.
float RoomUserListAndChatView::GetKeyboardHeightRatio() const {
    return KeyboardHeightBridge::Ratio(currentPlatform(), androidWindow.get());
}

}  // namespace quorva::common
