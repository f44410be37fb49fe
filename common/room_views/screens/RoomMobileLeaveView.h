#pragma once

#include <memory>
#include <optional>
#include <string>

#include "common/context/MediatedView.h"
#include "common/models/SoundModel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ioc/EventKey.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "protocol/shared/UserItem.h"

namespace quorva::common {

// The room's title bar on the phone layout: the room's name with its
// description on a second line, a lock for private rooms, and the button
// that leaves the room.
class RoomMobileLeaveView : public CloneableView<RoomMobileLeaveView> {
  public:
    static constexpr ioc::Key<> CLOSE_BUTTON_CLICK{"close_button_click"};

    void remapReferences(const engine::CloneMap& map) override;

    // The name, and the description in italics at size 30 on a second line;
    // both escaped for the mark-up.
    static std::string NameMarkup(const protocol::RoomItem& room);

    void Init();
    void UpdateView();
    void OnXClick();

    engine::Ref<ui::Button> BtnX;  // optional
    engine::Ref<ui::Text> NameText;
    engine::Ref<engine::GameObject> LockObject;

    std::optional<protocol::RoomItem> roomItem;
    std::shared_ptr<ISoundModel> soundModel;
};

}  // namespace quorva::common
