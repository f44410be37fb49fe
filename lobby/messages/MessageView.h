#pragma once

#include <memory>
#include <string_view>

#include "common/context/DataItems.h"
#include "common/context/MediatedView.h"
#include "common/models/SoundModel.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/ioc/EventKey.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "protocol/shared/UserItem.h"

namespace quorva::lobby {

// The lobby's message box: a title, a text, a coin amount or a link that joins a room. The
// latest message replaces whatever the box shows.
class MessageView : public common::CloneableView<MessageView> {
  public:
    static constexpr ioc::Key<protocol::RoomItem> CLICK_JOIN_ROOM_EVENT{"CLICK_JOIN_ROOM_EVENT"};

    MessageView() = default;

    void Init();
    void UpdateMessage(const common::MessageItem& data);
    void InitView(const common::MessageItem& data);
    void OnClickClose();

    engine::Ref<ui::Button> CloseButton;
    engine::Ref<ui::Button> CloseBackgroundButton;
    engine::Ref<ui::Text> TitleText;
    engine::Ref<ui::Text> MessageText;
    engine::Ref<ui::Text> ValueText;
    engine::Ref<engine::GameObject> ObjCoin;
    engine::Ref<ui::Button> BtnAction;
    engine::Ref<engine::GameObject> go;
    engine::NotCopied<std::shared_ptr<common::ISoundModel>>
        soundModel;  // handed over by the mediator

  private:
    void clear();
};

}  // namespace quorva::lobby
