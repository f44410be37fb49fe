#pragma once

#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/Graphic.h"

namespace quorva::social {

// The paging row of a paged list: the lists that hold it fill it and decide
// when its arrow, waiting icon and text show. No behaviour of its own.
class LoadMoreView final : public ui::View<LoadMoreView> {
  public:
    engine::Ref<ui::Button> mRootButton;
    engine::Ref<engine::GameObject> mRoot;
    engine::Ref<ui::Text> mText;
    engine::Ref<engine::GameObject> mArrow;
    engine::Ref<engine::GameObject> mWaitingIcon;
};

}  // namespace quorva::social
