#pragma once

#include <functional>
#include <optional>

#include "platform/engine/CloneMap.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "protocol/shared/UserItem.h"

namespace quorva::account {

using CellClickedDelegate = std::function<void(const protocol::UserItem&)>;

// One row of the users list: name, status text and a cleared avatar; a press
// hands the row's user to cellClicked.
class UserCellView final : public engine::Cloneable<UserCellView> {
  public:
    void onStart() override;
    void remapReferences(const engine::CloneMap& map) override;

    void SetData(const protocol::UserItem& user);

    CellClickedDelegate cellClicked;
    engine::Ref<ui::Button> button;  // optional
    engine::Ref<ui::Text> UserName;
    engine::Ref<ui::Text> UserStatus;
    engine::Ref<ui::Image> Avatar;  // optional
    std::optional<protocol::UserItem> UserItem;
};

}  // namespace quorva::account
