#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/config/ConfigItems.h"
#include "common/context/MediatedView.h"
#include "common/models/IMainUserModel.h"
#include "common/models/LobbyModels.h"
#include "common/models/SoundModel.h"
#include "common/room_views/chat/ChatStyleControls.h"
#include "common/room_views/chat/FloodGuard.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ListView.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollArea.h"
#include "platform/ui/Sprite.h"

namespace quorva::lobby {

// The lobby's global chat window: the model's lines newest first, a styled
// text line or a sticker to send, a sender's profile, a line's room, the
// flood guard, the local clear and, for administrators and operators, the
// server clear. It shows the model's list and never changes it but by the
// local clear. A line refused before it goes keeps the typed text.
class GlobalChatView : public common::CloneableView<GlobalChatView> {
  public:
    static constexpr std::string_view CLICK_SEND_EVENT = "CLICK_SEND_EVENT";
    static constexpr std::string_view CLICK_CLOSE_EVENT = "CLICK_CLOSE_EVENT";
    static constexpr std::string_view CLICK_AVATAR_EVENT = "CLICK_AVATAR_EVENT";
    static constexpr std::string_view CLICK_JOIN_EVENT = "CLICK_JOIN_EVENT";
    static constexpr std::string_view CLICK_SERVER_CLEAR_EVENT = "CLICK_SERVER_CLEAR_EVENT";
    static constexpr std::string_view ChatPrefab_Me = "ChatPrefab_Me";
    static constexpr std::string_view ChatPrefab_Another = "ChatPrefab_Another";
    static constexpr std::string_view ChatPrefab_System = "ChatPrefab_System";
    static constexpr std::string_view GridStickerPrefab = "GridStickerPrefab";
    static constexpr std::string_view STICKER_TEXT = "Send (Sticker)";
    static constexpr float kListDelay = 0.1F;
    // The list jumps to the newest line while its content sits above this.
    static constexpr float kJumpAbove = -100;

    void remapReferences(const engine::CloneMap& map) override {
        ui::ClassRegistry::global().remapFields(*this, map);
    }

    void init();
    void InitLoopListView();
    void UpdateView(const protocol::ChatItem& item);
    void OnClickSend();
    void ChatSubmit(const std::string& typed);
    void SendSticker(const std::string& key);
    void OnClearClick();
    void OnEmojiClick();
    void OnBoldClick();
    void OnItalicClick();
    void OnColorClick();
    void OnSwatch(std::size_t index);
    void OnOptionClick();
    void OnClickTittle();
    void OnClickBG();
    void OnInputEvent();
    void OnClickAvatar(const protocol::UserItem& user);
    void OnClickJoin(const protocol::RoomItem& room);
    // The refusal of the line just raised: it stays in the field.
    void RefuseSend() { refused_ = true; }

    ui::ListItem* MakeChatRow(ui::ListView& list, int index);
    ui::ListItem* MakeStickerRow(ui::ListView& list, int index);
    void onUpdate() override;

    engine::Ref<ui::Button> BtnBG;
    engine::Ref<ui::Button> BtnClose;
    engine::Ref<ui::RectTransform> Panel;
    engine::Ref<ui::Button> BtnTittle;
    engine::Ref<engine::GameObject> Arrow;
    engine::Ref<ui::Button> BtnClear;
    engine::Ref<ui::Button> BtnServerClear;
    engine::Ref<ui::ListView> mLoopListView;
    engine::Ref<engine::GameObject> SpamerPanel;
    engine::Ref<ui::Button> BtnSend;
    engine::Ref<ui::InputField> mSubmitInputField;
    engine::Ref<ui::Button> BtnEmoticon;
    engine::Ref<engine::GameObject> IconPanel;
    engine::Ref<ui::ListView> mLoopEmoticons;
    engine::Ref<ui::Button> BtnBold;
    engine::Ref<ui::Button> BtnItalic;
    engine::Ref<ui::Button> BtnColor;
    engine::Ref<engine::GameObject> ColorPanel;
    std::vector<engine::Ref<ui::Button>> ListBtnColor;
    engine::Ref<ui::Button> BtnOption;
    engine::Ref<engine::GameObject> OptionPanel;
    // Panel heights; the template may fit them to its window.
    float ExpandedHeight = 850;
    float CollapsedHeight = 95;

    std::int32_t mItemCountPerRow = 7;
    std::vector<std::string> ListKeySticker;
    bool _IsShow = true;
    bool _IsBold = false;
    bool _IsItalic = false;
    std::string _ColorCode = "000000";

    // The model's list, shared.
    std::shared_ptr<common::IGlobalChatModel> ChatMsgList;
    std::shared_ptr<common::IMainUserModel> mainUserModel;
    std::shared_ptr<common::ISoundModel> soundModel;
    std::shared_ptr<common::ImageConfigItem> ImageConfigItem;
    std::shared_ptr<common::ChatConfigItem> chatConfigItem;
    std::shared_ptr<const ui::SpriteSource> AssetBundle;

    // The clock of the flood guard; tests step it.
    std::function<double()> clock;

  private:
    double now() const;
    int lineCount() const;
    std::string myUserKey() const;
    void playClick();
    bool CheckSpamer();
    common::ChatStyleControls styleControls() const;
    void setFieldStyle();
    void HideIconPanel();
    void showPanel(bool expanded);

    common::FloodGuard guard_;
    bool refused_ = false;
    std::uint64_t submitFrame_ = 0;
};

}  // namespace quorva::lobby
