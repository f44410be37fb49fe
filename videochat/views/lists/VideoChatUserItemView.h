#pragma once

#include <functional>

#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/Graphic.h"
#include "protocol/shared/UserItem.h"

namespace quorva::videochat {

// A row of the room user list: the user's name (cut and escaped); a press
// hands the shown entry to cellClicked.
class VideoChatUserItemView final : public ui::View<VideoChatUserItemView> {
  public:
    using VideoChatUserCellClickedDelegate = std::function<void(const protocol::UserItem&)>;

    void SetData(const protocol::UserItem& item);
    void onStart() override;
    void OnClick();

    engine::Ref<engine::GameObject> mRoot;
    engine::Ref<ui::Text> mText;
    engine::Ref<engine::GameObject> mArrow;
    engine::Ref<engine::GameObject> mWaitingIcon;
    engine::Ref<ui::Button> clickButton;
    engine::NotCopied<protocol::UserItem> item;
    engine::NotCopied<VideoChatUserCellClickedDelegate> cellClicked;
};

}  // namespace quorva::videochat
