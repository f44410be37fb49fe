#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "common/context/MediatedView.h"
#include "common/models/IMainUserModel.h"
#include "platform/engine/Ref.h"
#include "platform/ioc/EventKey.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "protocol/shared/UserItem.h"

namespace quorva::common {

// The join dialog: for a private room of another owner it asks for the room
// key (empty, or 3 to 15 characters); Cancel gives up the room. It raises its
// two events; joining is its mediator's.
class RoomJoinView : public CloneableView<RoomJoinView> {
  public:
    static constexpr ioc::Key<std::string> ONCLICK_JOIN{"ONCLICK_JOIN"};
    static constexpr ioc::Key<> ONCLICK_CANCEL{"ONCLICK_CANCEL"};
    static constexpr std::string_view KEY_REFUSED = "Room Key Required have 3-15 charaters";

    void remapReferences(const engine::CloneMap& map) override;

    // Empty, or 3 to 15 characters (code points).
    static bool KeyAccepted(std::string_view key);
    // "Join Room (name)" with the name escaped for the mark-up.
    static std::string Title(const protocol::RoomItem& room);

    void Init();
    void OnJoinRoomClick();
    void OnClickCancel();
    void showErrorMessage(const std::string& text);
    // Whether the room waits for a key from this player.
    bool NeedsKey() const;

    engine::Ref<ui::Text> TxtTittle;  // optional
    engine::Ref<ui::InputField> m_MaterialInputField;
    engine::Ref<ui::Text> ErrorText;
    engine::Ref<ui::Button> BtnJoin;
    engine::Ref<ui::Button> BtnCancel;
    engine::Ref<ui::Text> roomKeyText;  // optional, not written

    std::optional<protocol::RoomItem> RoomItem;
    std::shared_ptr<IMainUserModel> mainUserModel;
};

}  // namespace quorva::common
