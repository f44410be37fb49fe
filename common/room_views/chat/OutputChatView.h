#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "common/config/ConfigItems.h"
#include "common/context/MediatedView.h"
#include "common/models/IMainUserModel.h"
#include "common/models/SoundModel.h"
#include "common/rooms/RoomChatModel.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ListView.h"
#include "platform/ui/ScrollArea.h"
#include "platform/ui/Sprite.h"

namespace quorva::common {

// The room's chat lines as a recycling list, newest first (row i shows line
// i). While the model is frozen it takes no new lines and shows a last row
// whose button ends the freeze.
class OutputChatView : public CloneableView<OutputChatView> {
  public:
    static constexpr std::string_view ChatPrefab_Me = "ChatPrefab_Me";
    static constexpr std::string_view ChatPrefab_Another = "ChatPrefab_Another";
    static constexpr std::string_view ChatPrefab_System = "ChatPrefab_System";
    static constexpr std::string_view ChatPrefab_Freeze = "ChatPrefab_Freeze";
    static constexpr std::string_view CLICK_JOIN_EVENT = "CLICK_JOIN_EVENT";
    static constexpr std::string_view CLICK_AVATAR_EVENT = "EVENT_AVATAR_CLICK";
    static constexpr std::string_view CLICK_SERVER_CLEAR_EVENT = "CLICK_SERVER_CLEAR_EVENT";
    static constexpr float kFirstJumpDelay = 0.5F;

    OutputChatView() = default;

    void Init();
    void AddMessage();
    void RefreshChatList();
    void TriggerFreeze();
    void OnClickAvatar(const protocol::UserItem& user);
    void OnClickJoin(const protocol::RoomItem& room);
    void OnClickClear();

    // The row of an index: none for a negative index, past the lines, or the
    // freeze row while not frozen.
    ui::ListItem* MakeRow(ui::ListView& list, int index);

    engine::Ref<ui::ListView> mLoopListView;
    engine::Ref<ui::Button> BtnClear;
    engine::Ref<ui::Button> BtnServerClear;

    engine::NotCopied<std::shared_ptr<IRoomChatModel>> roomChatModel;
    engine::NotCopied<std::shared_ptr<IMainUserModel>> userModel;
    engine::NotCopied<std::shared_ptr<ISoundModel>> roomSoundModel;
    engine::NotCopied<std::shared_ptr<::quorva::common::ImageConfigItem>> ImageConfigItem;
    engine::NotCopied<std::shared_ptr<const ui::SpriteSource>> AssetBundle;

  private:
    int lineCount() const;
    std::string myUserKey() const;
    void playClick();
};

}  // namespace quorva::common
