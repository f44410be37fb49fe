#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/config/IConfigModel.h"
#include "common/context/MediatedView.h"
#include "common/models/SoundModel.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/ioc/EventKey.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ListView.h"
#include "platform/ui/ScrollArea.h"
#include "protocol/shared/UserItem.h"

namespace quorva::common {

// The room's users as a recycling list of "UserListItem" rows under a
// title of a blank and the count; a row press raises CLICK_CELL_EVENT.
// Shows the Users it is handed, in their order.
class MobileRoomUserListView : public CloneableView<MobileRoomUserListView> {
  public:
    static constexpr ioc::Key<protocol::UserItem> CLICK_CELL_EVENT{"CLICK_CELL_EVENT"};
    static constexpr ioc::Key<> CLICK_CLOSE_EVENT{"CLICK_CLOSE_EVENT"};
    static constexpr std::string_view UserListItem = "UserListItem";

    void Init();
    void RefreshListView();
    ui::ListItem* OnGetItemByIndex(ui::ListView& listView, int index);
    void UserCellClicked(const protocol::UserItem& userItem);
    static std::string Title(std::size_t count);

    engine::Ref<ui::Text> TxtTittle;
    engine::Ref<ui::ListView> mLoopListView;

    engine::NotCopied<std::vector<protocol::UserItem>> Users;
    engine::NotCopied<std::shared_ptr<ISoundModel>> soundModel;
    engine::NotCopied<std::shared_ptr<IConfigModel>> configModel;

  private:
    void showTitle();
};

}  // namespace quorva::common
