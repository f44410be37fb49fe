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

// The host list panel of the settings screen, shown to a host or the owner:
// the hosts as "MCUserItem" rows (a row press fills the input), and an
// update button that asks the server to add or remove the typed name. The
// rows are counted once when it opens; an index the list no longer holds
// shows no row.
class McScrollListView : public common::CloneableView<McScrollListView> {
  public:
    static constexpr ioc::Key<std::string> MC_USER_UPDATE_EVENT{"MC_USER_UPDATE_EVENT"};
    static constexpr std::string_view MCUserItem = "MCUserItem";

    void Init();
    ui::ListItem* OnGetItemByIndex(ui::ListView& list, int index);
    void CellClicked(const protocol::videochat::McItem& item);
    void OnUpdateClick();

    engine::Ref<ui::ListView> mLoopListView;
    engine::Ref<ui::Button> UpdateButton;
    engine::Ref<ui::InputField> InputField;
    engine::Ref<engine::GameObject> ParentLayer;
    engine::Ref<ui::Text> ErrorText;

    // Handed over by the mediator: the host model's own list.
    engine::NotCopied<std::shared_ptr<const std::vector<protocol::videochat::McItem>>> DataList;
    engine::NotCopied<std::shared_ptr<IMCUserModel>> mcModel;
    engine::NotCopied<protocol::RoomItem> RoomItem;
    engine::NotCopied<std::shared_ptr<common::IMainUserModel>> mainUserModel;

  private:
    bool wired_ = false;
};

}  // namespace quorva::videochat
