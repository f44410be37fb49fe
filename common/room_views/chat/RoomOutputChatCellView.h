#pragma once

#include <functional>
#include <string>

#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/Graphic.h"
#include "protocol/shared/ChatItem.h"

namespace quorva::common {

// A desktop chat line: "name> text", or the text alone without a sender,
// shown without mark-up effect. A press reports the kept line.
class RoomOutputChatCellView final : public ui::View<RoomOutputChatCellView> {
  public:
    using ChatCellClickedDelegate = std::function<void(const protocol::ChatItem&)>;

    void onStart() override;
    void SetData(const protocol::ChatItem& chatItem);
    void CellChat_OnClick(const protocol::ChatItem& chatItem);

    // The text a line shows, before escaping.
    static std::string LineText(const protocol::ChatItem& chatItem);

    engine::NotCopied<ChatCellClickedDelegate> ChatCellClicked;
    engine::Ref<ui::Button> button;
    engine::Ref<ui::Text> ChatMessage;

  private:
    engine::NotCopied<protocol::ChatItem> _chatItem;
};

}  // namespace quorva::common
