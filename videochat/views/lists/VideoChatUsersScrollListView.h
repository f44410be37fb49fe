#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/context/MediatedView.h"
#include "common/models/IMainUserModel.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/ioc/EventKey.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ListView.h"
#include "platform/ui/ScrollArea.h"
#include "protocol/shared/UserItem.h"
#include "videochat/models/MCUserModel.h"

namespace quorva::videochat {

// The room user list panel of the settings screen, shown to a host or the
// owner: the room's users as "VideoChatUserItemCell" rows (a row press fills
// the input), and a button that asks the server to force the typed user out.
// Counted once when it opens; an index the list no longer holds shows no row.
class VideoChatUsersScrollListView : public common::CloneableView<VideoChatUsersScrollListView> {
  public:
    static constexpr ioc::Key<std::string> FORCE_LEAVE_ROOM_EVENT{"FORCE_LEAVE_ROOM_EVENT"};
    static constexpr std::string_view VideoChatUserItemCell = "VideoChatUserItemCell";

    void Init();
    ui::ListItem* OnGetItemByIndex(ui::ListView& list, int index);
    void CellClicked(const protocol::UserItem& item);
    void ForceLeaveRoomClick();

    engine::Ref<ui::ListView> mLoopListView;
    engine::Ref<ui::Button> UpdateButton;
    engine::Ref<ui::Button> ForceLeaveRoomButton;
    engine::Ref<ui::Text> ErrorText;
    engine::Ref<ui::InputField> InputField;
    engine::Ref<engine::GameObject> ParentLayer;

    // Handed over by the mediator: the room user list model's own list.
    engine::NotCopied<std::shared_ptr<const std::vector<protocol::UserItem>>> DataList;
    engine::NotCopied<std::shared_ptr<IMCUserModel>> mcModel;
    engine::NotCopied<protocol::RoomItem> RoomItem;
    engine::NotCopied<std::shared_ptr<common::IMainUserModel>> mainUserModel;

  private:
    bool wired_ = false;
};

}  // namespace quorva::videochat
