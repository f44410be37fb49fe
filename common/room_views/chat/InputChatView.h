/*
 * Declares the bar's controls, the models it reads and the state of a send in progress. The
 * mediator is expected to fill the models and then call init, which draws from them and connects
 * the controls. Sends, style changes and background clicks leave as events on the view's
 * dispatcher, while the receive switches, the freeze and the chosen colour are written straight to
 * roomChatModel. The exchange over a refused line works within one dispatch, so the answer has to
 * come before that call returns.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/config/ConfigItems.h"
#include "common/context/MediatedView.h"
#include "common/models/SoundModel.h"
#include "common/room_views/chat/ChatInputText.h"
#include "common/rooms/RoomChatModel.h"
#include "common/rooms/RoomEvent.h"
#include "common/rooms/RoomUserListModel.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ListView.h"
#include "platform/ui/ScrollArea.h"
#include "platform/ui/Sprite.h"

namespace quorva::common {

// The room chat input bar: the field and send button, bold and italic, the
// colour palette, the sticker grid and the option switches. It turns typed
// text into room or public lines and raises them for its mediator; a line the
// mediator refuses stays in the field.
class InputChatView : public CloneableView<InputChatView> {
  public:
    // Listeners have to read the payload each event carries: the two line events carry the text,
    // the sticker event its key, and bold and italic the new state as a bool. The notice, emoji
    // and background events carry nothing.
    static constexpr std::string_view CLICK_SEND_ROOM_CHAT = "click_send_room_chat";
    static constexpr std::string_view CLICK_SEND_PUBLIC_CHAT = "click_send_public_chat";
    static constexpr std::string_view SEND_STICKER_CLICKED = "send_sticker_clicked";
    static constexpr std::string_view CLICK_SEND_NOTI = "click_send_noti";
    static constexpr std::string_view BOLD_CLICKED = "bold_clicked";
    static constexpr std::string_view ITALIC_CLICKED = "italic_clicked";
    static constexpr std::string_view EMOJI_CLICKED = "emoji_clicked";
    static constexpr std::string_view BG_CLICK = "bg_click";
    static constexpr std::string_view GridStickerPrefab = "GridStickerPrefab";
    static constexpr std::string_view TITLE = "Room Chat - Users: ";

    InputChatView() = default;

    void init();
    // Takes the text as typed; stripping, space limiting and star replacement happen inside, so
    // callers pass the field's content unchanged.
    void ChatSubmit(const std::string& text);
    void SendGift(const std::string& key);
    void AppendEmoticon(const RoomChatAppendEmoticonData& data);
    void TriggerFreeze();
    void UpdateTittle();
    void OnInputEvent();

    // The mediator's answer to the line being raised: refused, so the field
    // keeps it.
    void RefuseSend() { refused_ = true; }

    void OnBtnEmoticon();
    void OnBtnColor();
    void OnBtnOption();
    void OnBtnCloseColor();
    void OnBtnBold();
    void OnBtnItalic();
    void OnBtnPublicChat();
    void OnBtnSystemChat();
    void OnBtnFreeze();
    void OnSwatch(std::size_t index);

    void onUpdate() override;
    void onFixedUpdate() override;

    // The sticker grid row of an index; none past the last row.
    ui::ListItem* MakeStickerRow(ui::ListView& list, int index);

    engine::Ref<ui::Button> BtnSend;
    engine::Ref<ui::Button> BtnEmoticon;
    engine::Ref<ui::Button> BtnBold;
    engine::Ref<ui::Button> BtnItalic;
    engine::Ref<ui::Button> BtnColor;
    engine::Ref<ui::Button> BtnOption;
    engine::Ref<ui::InputField> InputFieldText;
    engine::Ref<ui::Button> BtnPublicChat;
    engine::Ref<ui::Button> BtnSystemChat;
    engine::Ref<ui::Button> BtnFreeze;
    // showSwitch puts one of these two on the public, system and freeze buttons, so all three
    // share the same look.
    ui::SpritePtr OutputOnColor;
    ui::SpritePtr OutputOffColor;
    engine::Ref<engine::GameObject> SpamerPanel;
    engine::Ref<engine::GameObject> IconPanel;
    engine::Ref<engine::GameObject> ColorPanel;
    engine::Ref<engine::GameObject> OptionPanel;
    engine::Ref<ui::Button> BtnCloseColor;
    // The order matters: a swatch's position here is the index OnSwatch receives and hands on to
    // pick the colour.
    std::vector<engine::Ref<ui::Button>> ListBtnColor;
    engine::Ref<ui::Button> BtnBg;
    engine::Ref<ui::Text> TxtTittle;
    engine::Ref<ui::ListView> mLoopListView;

    // Sets both the number of rows given to the list and the stickers each row takes. A change
    // after init leaves the row count as it was until buildStickers runs again.
    std::int32_t mItemCountPerRow = 7;
    engine::NotCopied<bool> IsBold = false;
    engine::NotCopied<bool> IsItalic = false;
    engine::NotCopied<std::string> ColorCode{"000000"};
    engine::NotCopied<std::vector<std::string>> ListKeySticker;
    // The editing state last reported through ROOM_CHAT_MOVE_UP, not a position.
    engine::NotCopied<bool> isViewMoveUp = false;

    engine::NotCopied<std::shared_ptr<IRoomChatModel>> roomChatModel;
    engine::NotCopied<std::shared_ptr<ISoundModel>> soundModel;
    engine::NotCopied<std::shared_ptr<::quorva::common::ImageConfigItem>> ImageConfigItem;
    engine::NotCopied<std::shared_ptr<IRoomUserListModel>> roomUserListModel;
    engine::NotCopied<std::shared_ptr<ChatConfigItem>> chatConfigItem;
    engine::NotCopied<std::shared_ptr<const ui::SpriteSource>> AssetBundle;

  private:
    double now() const;
    bool CheckSpamer();
    void playClick();
    void setFieldStyle();
    void showStickers(bool on);
    void showSwitch(ui::Button* button, bool on);
    void buildStickers();
    void listen();

    // Empty until init or the first send; typed lines and stickers share it.
    engine::NotCopied<std::optional<chat_input::SpamGap>> spam_;
    // Has meaning only during a dispatch from ChatSubmit, which clears it before each line.
    engine::NotCopied<bool> refused_ = false;
    // Set by the first listen call and not cleared afterwards.
    engine::NotCopied<bool> listening_ = false;
    // The frame of the last non-empty line submitted, whether or not it went out; 0 when there was
    // none or no scene.
    engine::NotCopied<std::uint64_t> submitFrame_ = 0;
};

}  // namespace quorva::common
