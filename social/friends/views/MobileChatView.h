#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/config/ConfigItems.h"
#include "common/context/MediatedView.h"
#include "common/models/IMainUserModel.h"
#include "common/models/SoundModel.h"
#include "common/room_views/chat/ChatStyleControls.h"
#include "common/room_views/chat/FloodGuard.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/ioc/EventKey.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ListView.h"
#include "platform/ui/ScrollArea.h"
#include "platform/ui/Sprite.h"
#include "protocol/shared/AccountItems.h"
#include "protocol/shared/ChatItem.h"
#include "social/friends/chat/IChatModel.h"
#include "social/friends/models/ICurrentFriendModel.h"

namespace quorva::social {

enum class LoadingTipStatus { None = 0, WaitRelease = 1, WaitLoad = 2, Loaded = 3 };

// The private chat window ("FriendChatPrefab"): the current friend's
// conversation newest first with a load-more row, a styled text line, a
// public "!" line or a sticker to send, the shared flood guard, and the zoom.
// Lines are drawn only by the shared chat cell; a line is the player's when
// its FromUserKey is the player's key.
class MobileChatView : public common::CloneableView<MobileChatView> {
  public:
    static constexpr ioc::Key<protocol::ChatItem> CLICK_SEND_EVENT{"CLICK_SEND_EVENT"};
    static constexpr ioc::Key<std::int32_t> LOAD_MORE_DATA{"LOAD_MORE_DATA"};
    static constexpr ioc::Key<std::string> EVENT_AVATAR_CLICK{"EVENT_AVATAR_CLICK"};
    static constexpr ioc::Key<bool> CLICK_ZOOM_CHAT_EVENT{"CLICK_ZOOM_CHAT_EVENT"};
    static constexpr std::string_view ChatPrefab_Me = "ChatPrefab_Me";
    static constexpr std::string_view ChatPrefab_Another = "ChatPrefab_Another";
    static constexpr std::string_view Load_More = "Load_More";
    static constexpr std::string_view GridStickerPrefab = "GridStickerPrefab";
    static constexpr std::string_view STICKER_TEXT = "Send (Sticker)";
    static constexpr float kZoomRefreshDelay = 0.1F;

    // The text a typed line goes out with; none when nothing is left after
    // stripping its start.
    static std::optional<std::string> PrepareText(std::string_view typed);
    // The outgoing line for a prepared text: public when it starts with "!".
    static protocol::ChatItem TextItem(const std::string& text, const std::string& from,
                                       const std::string& to, bool bold, bool italic,
                                       const std::string& color);
    static protocol::ChatItem StickerItem(const std::string& key, const std::string& from,
                                          const std::string& to);

    void Init();
    void NewMessage(const protocol::ChatItem& chatItem);
    void NewRangeMessage(const ChatData& data);
    void NewRangeMessage(const std::vector<protocol::ChatItem>& items);
    void ReloadView();
    // The page asked for will not come (refused, timed out or empty).
    void PageFailed();
    // The line just raised was refused before going out: it stays typed.
    void RefuseSend() { refused_ = true; }

    void OnClickSend();
    void ChatSubmit(const std::string& typed);
    void SendSticker(const std::string& key);
    void OnLoadMoreClick();
    void OnClearClick();
    void OnEmojiClick();
    void OnBoldClick();
    void OnItalicClick();
    void OnColorClick();
    void OnSwatch(std::size_t index);
    void OnOptionClick();
    void OnZoomClick();

    ui::ListItem* MakeChatRow(ui::ListView& list, int index);
    ui::ListItem* MakeStickerRow(ui::ListView& list, int index);
    void onUpdate() override;

    const std::vector<protocol::ChatItem>& ChatList() const { return _ChatList; }
    const protocol::PagingItem& Paging() const { return _PagingItem; }
    LoadingTipStatus LoadingStatus() const { return mLoadingTipStatus; }
    bool Blocked() const { return _IsSpam; }

    engine::Ref<ui::ListView> mLoopListView;
    engine::Ref<ui::InputField> mSubmitInputField;
    engine::Ref<ui::Button> BtnSend;
    engine::Ref<ui::Button> BtnClear;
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
    engine::Ref<ui::Button> BtnZoom;
    engine::Ref<engine::GameObject> ZoomArrow;
    engine::Ref<engine::GameObject> SpamerPanel;
    engine::Ref<engine::GameObject> Cover;
    engine::Ref<ui::Text> OutputText;
    std::int32_t mItemCountPerRow = 7;

    std::shared_ptr<common::IMainUserModel> mainUserModel;
    std::shared_ptr<IChatModel> chatModel;
    std::shared_ptr<ICurrentFriendModel> currentFriendModel;
    std::shared_ptr<common::ISoundModel> soundModel;
    std::shared_ptr<common::ImageConfigItem> ImageConfigItem;
    std::shared_ptr<common::ChatConfigItem> chatConfigItem;
    std::shared_ptr<const ui::SpriteSource> AssetBundle;
    // The flood guard's clock (seconds); tests step it.
    std::function<double()> clock;

    std::vector<std::string> ListKeySticker;
    bool _IsBold = false;
    bool _IsItalic = false;
    std::string _ColorCode = "000000";
    bool isZoom = false;

  private:
    double now() const;
    int count() const { return static_cast<int>(_ChatList.size()); }
    std::string myKey() const;
    std::string friendKey() const;
    void playClick();
    bool CheckSpamer();
    common::ChatStyleControls styleControls() const;
    void setFieldStyle();
    void HideIconPanel();
    void showCells(bool resetPosition);
    void showSorted(std::vector<protocol::ChatItem> sorted);
    void scrollRule();
    void lookOfLoadMore(ui::ListItem& row) const;

    engine::NotCopied<std::vector<protocol::ChatItem>> _ChatList;
    engine::NotCopied<protocol::PagingItem> _PagingItem;
    engine::NotCopied<LoadingTipStatus> mLoadingTipStatus = LoadingTipStatus::None;
    engine::NotCopied<bool> _IsSpam = false;
    engine::NotCopied<common::FloodGuard> guard_;
    engine::NotCopied<bool> refused_ = false;
    engine::NotCopied<std::uint64_t> submitFrame_ = 0;
};

}  // namespace quorva::social
