#pragma once

#include "common/context/MediatedView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ioc/EventKey.h"

namespace quorva::common {

// The desktop chat's category button; its own press does nothing and nothing
// raises CHANGE_CATEGORY_CLICKED yet. `Pick` is not read.
class RoomChatChangeCategoryView : public CloneableView<RoomChatChangeCategoryView> {
  public:
    static constexpr ioc::Key<> CHANGE_CATEGORY_CLICKED{"change_category_clicked"};

    void init() {}
    void ChangeCategory() {}

    engine::Ref<engine::GameObject> Pick;
};

// A chat category's marker; it has no fields or behaviour.
class RoomChatCategoryView final : public engine::Cloneable<RoomChatCategoryView> {};

}  // namespace quorva::common
