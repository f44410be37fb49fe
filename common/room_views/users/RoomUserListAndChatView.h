#pragma once

#include <memory>

#include "common/context/MediatedView.h"
#include "common/models/SoundModel.h"
#include "common/room_views/users/KeyboardHeightBridge.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/ioc/EventKey.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"

namespace quorva::common {

// The room's user list and chat panel: a frame whose close and background
// buttons (either may be missing) raise CLICK_CLOSE_EVENT.
class RoomUserListAndChatView : public CloneableView<RoomUserListAndChatView> {
  public:
    static constexpr ioc::Key<> CLICK_CLOSE_EVENT{"CLICK_CLOSE_EVENT"};
    static constexpr ioc::Key<> SHOW_PLAYER_INFO{"SHOW_PLAYER_INFO"};

    void Init();
    float GetKeyboardHeightRatio() const;

    engine::Ref<ui::Button> BtnBG;
    engine::Ref<ui::Button> BtnClose;
    engine::NotCopied<std::shared_ptr<ISoundModel>> soundModel;
    engine::NotCopied<std::shared_ptr<IAndroidWindowMetrics>> androidWindow;
};

}  // namespace quorva::common
