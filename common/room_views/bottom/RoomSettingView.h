#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "common/context/MediatedView.h"
#include "common/models/IMainUserModel.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/ioc/EventKey.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "protocol/shared/UserItem.h"

namespace quorva::common {

// The room settings dialog: the room's name (shown, kept), description and
// key (a masked field holding the current key, never logged). Update checks
// the description and the key and raises the edited room; the other buttons
// raise the cancel.
class RoomSettingView : public CloneableView<RoomSettingView> {
  public:
    static constexpr ioc::Key<protocol::RoomItem> UPDATE_ROOM_EVENT{"UPDATE_ROOM_EVENT"};
    static constexpr ioc::Key<> CANCEL_ROOM_EVENT{"CANCEL_ROOM_EVENT"};
    static constexpr std::string_view DESCRIPTION_ERROR =
        "Room Description Required 3-15 Characters, letters A-Z, numbers 0-9, and _ ";
    static constexpr std::string_view KEY_ERROR = "Room Key Required have 3-15 charaters";

    void Init();
    void OnUpdateRoomClick();
    void OnCancelClick();

    // The edited room, or the message that refuses it. An untouched key field
    // keeps the room's key and privacy; a typed key replaces it; an emptied
    // field makes the room public.
    struct Edit {
        std::optional<protocol::RoomItem> room;
        std::string error;
    };
    static Edit Edited(const protocol::RoomItem& current, const std::string& description,
                       const std::string& key);

    engine::Ref<ui::Button> UpdateButton;
    engine::Ref<ui::Button> CancelButton;
    engine::Ref<ui::Button> CloseButton;
    engine::Ref<ui::Button> BackgroundButton;
    engine::Ref<ui::Text> ErrorText;
    engine::Ref<ui::InputField> RoomNameInputField;
    engine::Ref<ui::InputField> RoomDescriptionInputField;
    engine::Ref<ui::InputField> RoomKeyInputField;

    engine::NotCopied<protocol::RoomItem> RoomItem;
    engine::NotCopied<std::shared_ptr<IMainUserModel>> mainUserModel;
};

}  // namespace quorva::common
