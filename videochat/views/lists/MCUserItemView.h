#pragma once

#include <functional>

#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/Graphic.h"
#include "protocol/videochat/VideoChatItems.h"

namespace quorva::videochat {

// A row of the host list: the host's name (cut and escaped); a press hands
// the shown entry to cellClicked.
class MCUserItemView final : public ui::View<MCUserItemView> {
  public:
    using MCUserCellClickedDelegate = std::function<void(const protocol::videochat::McItem&)>;

    void SetData(const protocol::videochat::McItem& item);
    void onStart() override;
    void OnClick();

    engine::Ref<engine::GameObject> mRoot;
    engine::Ref<ui::Text> mText;
    engine::Ref<engine::GameObject> mArrow;
    engine::Ref<engine::GameObject> mWaitingIcon;
    engine::Ref<ui::Button> clickButton;
    engine::NotCopied<protocol::videochat::McItem> item;
    engine::NotCopied<MCUserCellClickedDelegate> cellClicked;
};

}  // namespace quorva::videochat
