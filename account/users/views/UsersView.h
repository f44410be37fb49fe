#pragma once

#include <memory>
#include <vector>

#include "common/context/MediatedView.h"
#include "platform/engine/Ref.h"
#include "platform/ioc/EventKey.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ScrollArea.h"
#include "platform/ui/Scroller.h"
#include "protocol/shared/UserItem.h"

namespace quorva::account {

// The users list: one 100-unit row per user, copied from userCellViewPrefab;
// a row's press raises CLICK_EVENT with its user.
class UsersView : public common::CloneableView<UsersView>, public ui::ScrollerDataSource {
  public:
    static constexpr ioc::Key<protocol::UserItem> CLICK_EVENT{"CLICK_EVENT"};
    static constexpr ioc::Key<> CLICK_CLOSE_EVENT{"CLICK_CLOSE_EVENT"};
    static constexpr float kRowSize = 100;

    void Init();
    void Reload();
    void Close();
    void remapReferences(const engine::CloneMap& map) override;

    int cellCount(ui::Scroller& scroller) override;
    float cellSize(ui::Scroller& scroller, int dataIndex) override;
    ui::ScrollerCell* cellView(ui::Scroller& scroller, int dataIndex,
                               std::int64_t cellIndex) override;

    // The model's own list; none shows no rows.
    std::shared_ptr<std::vector<protocol::UserItem>> Users;
    engine::Ref<ui::Scroller> myScroller;
    engine::Ref<engine::GameObject> userCellViewPrefab;
    engine::Ref<ui::Button> button;  // optional
};

}  // namespace quorva::account
