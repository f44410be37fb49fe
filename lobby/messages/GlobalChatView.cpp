/*
 * Runs the chat window from setup to sending. init wires the buttons, prepares the sticker grid
 * and schedules the chat list, whose rows are then built on demand from the shared model list.
 * Typed lines and stickers both pass the flood guard before they are raised as CLICK_SEND_EVENT;
 * the view itself never talks to the server. UpdateView rereads the model after a new line, and
 * onUpdate handles the Return key and hides the flood warning once the block ends. The models,
 * configs and sprite source must be assigned before init.
 */
#include "lobby/messages/GlobalChatView.h"

#include <cstdio>

#include "common/room_views/chat/ChatInputText.h"
#include "common/room_views/chat/ChatStyleControls.h"
#include "common/room_views/chat/MobileChatOutPutCellVO.h"
#include "common/room_views/chat/StickerGridRow.h"
#include "common/validation/UserHelper.h"
#include "platform/engine/IClock.h"
#include "platform/engine/Scene.h"
#include "platform/log/Log.h"
#include "platform/ui/EventSystem.h"

namespace quorva::lobby {
namespace {

using common::chat_style::show;
using common::chat_style::shown;
using common::chat_style::tint;

// The key of a line's sender: its user, else the key it was sent with.
std::string senderKey(const protocol::ChatItem& item) {
    // The attached user's key wins over FromUserKey. With neither present the result is empty,
    // which MakeChatRow does not treat as the user's own line.
    if (item.SenderUserItem && item.SenderUserItem->UserKey) {
        return *item.SenderUserItem->UserKey;
    }
    return item.FromUserKey.value_or("");
}

}  // namespace

// An assigned clock takes precedence over the scene's. With neither a clock nor a scene, time
// stays at 0, so no time passes for the flood guard.
double GlobalChatView::now() const {
    if (clock) {
        return clock();
    }
    return scene() != nullptr ? scene()->clock().realtimeSinceStartup() : 0.0;
}

int GlobalChatView::lineCount() const {
    return ChatMsgList ? static_cast<int>(ChatMsgList->ChatMsgList().size()) : 0;
}

std::string GlobalChatView::myUserKey() const {
    const auto user = mainUserModel ? mainUserModel->UserItem() : nullptr;
    return user && user->UserKey ? *user->UserKey : std::string();
}

void GlobalChatView::playClick() {
    if (soundModel) {
        soundModel->Play(std::string(common::SoundModel::SOUND_CLICK), false, 0);
    }
}

void GlobalChatView::init() {
    // Skips buttons the template left out and turns navigation off, so keyboard focus does not
    // move between the chat's buttons.
    const auto on = [](ui::Button* b, auto fn) {
        if (b != nullptr) {
            b->setNavigation(ui::NavigationMode::None);
            b->onClick.add(std::move(fn));
        }
    };
    const auto close = [this] {
        playClick();
        viewDispatcher().dispatch(CLICK_CLOSE_EVENT);
    };
    on(BtnBG.get(), close);
    on(BtnClose.get(), close);
    on(BtnClear.get(), [this] {
        playClick();
        OnClearClick();
    });
    const auto user = mainUserModel ? mainUserModel->UserItem() : nullptr;
    const bool moderator =
        user && (common::UserHelper::isAdmin(*user) || common::UserHelper::isOperator(*user));
    // The role is read once, here. A user who becomes a moderator while the window is open does
    // not get this button until init runs on a new view.
    if (auto* server = BtnServerClear.get()) {
        server->gameObject().setActive(moderator);
        if (moderator) {
            on(server, [this] { viewDispatcher().dispatch(CLICK_SERVER_CLEAR_EVENT); });
        }
    }
    // The chat list is set up after kListDelay, not at once; the row count is read when the
    // delayed call runs, so lines that arrive meanwhile are included.
    invoke([this] { InitLoopListView(); }, kListDelay);

    on(BtnSend.get(), [this] {
        playClick();
        OnClickSend();
    });
    // The field's change handler enables the button again once there is text. It tests the raw
    // text, so a blank line can enable the button and still be dropped by ChatSubmit.
    if (auto* send = BtnSend.get()) {
        send->setInteractable(false);
    }
    if (auto* field = mSubmitInputField.get()) {
        field->setNavigation(ui::NavigationMode::None);
        field->onValueChanged().add([this](const std::string& text) {
            if (auto* send = BtnSend.get()) {
                send->setInteractable(!text.empty());
            }
        });
        // Editing also ends when the field merely loses focus, which must not send. Only Return or
        // keypad Enter pressed in this frame, or Done on the on-screen keyboard, counts as a wish
        // to send.
        field->onEndEdit().add([this](const std::string&) {
            auto* events = ui::EventSystem::current();
            auto* f = mSubmitInputField.get();
            const bool enter =
                events != nullptr && (events->keyDownThisFrame(ui::Key::Return) ||
                                      events->keyDownThisFrame(ui::Key::KeypadEnter));
            const bool done =
                f != nullptr && f->entry().keyboardStatus() == ui::KeyboardStatus::Done;
            if (enter || done) {
                OnClickSend();
            }
        });
    }

    setFieldStyle();
    // The colour starts from black on each init, while bold and italic keep the flags they have
    // and the button tints follow them.
    _ColorCode = "000000";
    tint(BtnEmoticon.get(), false);
    tint(BtnBold.get(), _IsBold);
    tint(BtnItalic.get(), _IsItalic);
    on(BtnEmoticon.get(), [this] {
        playClick();
        OnEmojiClick();
    });
    on(BtnBold.get(), [this] {
        playClick();
        OnBoldClick();
    });
    on(BtnItalic.get(), [this] {
        playClick();
        OnItalicClick();
    });
    on(BtnColor.get(), [this] {
        playClick();
        OnColorClick();
    });
    on(BtnOption.get(), [this] {
        playClick();
        OnOptionClick();
    });
    on(BtnTittle.get(), [this] {
        playClick();
        OnClickTittle();
    });
    for (std::size_t i = 0; i < ListBtnColor.size(); ++i) {
        // The index is captured by value, so each swatch keeps its own position in ListBtnColor,
        // and OnSwatch relies on that position.
        on(ListBtnColor[i].get(), [this, i] {
            playClick();
            OnSwatch(i);
        });
    }

    // The keys must exist before the grid is initialised, since the row count comes from their
    // number and mItemCountPerRow. Without a chat config the sticker count is 0.
    ListKeySticker =
        common::chat_input::StickerKeys(chatConfigItem ? chatConfigItem->StickerCount : 0);
    if (auto* grid = mLoopEmoticons.get()) {
        grid->init(common::chat_input::StickerRows(ListKeySticker.size(), mItemCountPerRow),
                   [this](ui::ListView& l, int index) { return MakeStickerRow(l, index); });
    }
    show(IconPanel.get(), false);
    show(ColorPanel.get(), false);
    show(OptionPanel.get(), false);
    show(SpamerPanel.get(), false);
    showPanel(_IsShow);
    if (auto* list = mLoopListView.get()) {
        list->refreshShownItems();
    }
}

void GlobalChatView::InitLoopListView() {
    if (auto* list = mLoopListView.get()) {
        list->init(lineCount(),
                   [this](ui::ListView& l, int index) { return MakeChatRow(l, index); });
    }
}

ui::ListItem* GlobalChatView::MakeChatRow(ui::ListView& list, int index) {
    log::info("GlobalChatView::LoopListViewItem2 " + std::to_string(index));
    // The model list may have shrunk since the list view last took its count, so the index is
    // checked against the current size.
    if (index < 0 || index >= lineCount()) {
        return nullptr;
    }
    // A copy, because the sender may be filled in below and the shared model must stay as it is.
    protocol::ChatItem item = ChatMsgList->ChatMsgList()[static_cast<std::size_t>(index)];
    const std::string me = myUserKey();
    // The check for an empty key matters: without it, a line with no sender would match a user
    // with no key and show as the user's own.
    const bool mine = !me.empty() && senderKey(item) == me;
    if (mine && !item.SenderUserItem && mainUserModel && mainUserModel->UserItem()) {
        // A line sent from here comes back with only its key.
        item.SenderUserItem = *mainUserModel->UserItem();
    }
    // The type is tested first, so a system line uses the system prefab even when it carries the
    // user's own key.
    const std::string_view name = item.Type == protocol::ChatTypeCode::System ? ChatPrefab_System
                                  : mine                                      ? ChatPrefab_Me
                                                                              : ChatPrefab_Another;
    auto* row = list.newItem(name);
    if (row == nullptr) {
        return nullptr;
    }
    auto* cell = row->gameObject().getComponent<common::MobileChatOutPutCellVO>();
    if (cell == nullptr) {
        return row;
    }
    // Init runs once per row object and initDone records that; SetData below runs each time the
    // row is filled.
    if (!row->initDone) {
        row->initDone = true;
        cell->Init(me, ImageConfigItem ? ImageConfigItem->BaseUrl.value_or("") : std::string());
    }
    // Stays empty for a line without a room, so the cell receives no join action.
    common::MobileChatOutPutCellVO::JoinAction join;
    if (item.RoomItem) {
        log::info("GlobalChatView::LoopListViewItem2::" + item.RoomItem->Name.value_or(""));
        join = [this](const protocol::RoomItem& room) { OnClickJoin(room); };
    } else {
        log::info("GlobalChatView::LoopListViewItem2::noroomItem");
    }
    cell->SetData(
        item, AssetBundle.get(), [this](const protocol::UserItem& user) { OnClickAvatar(user); },
        join);
    return row;
}

ui::ListItem* GlobalChatView::MakeStickerRow(ui::ListView& list, int index) {
    return common::chat_input::MakeStickerRow(
        list, index, GridStickerPrefab, ListKeySticker, mItemCountPerRow, AssetBundle.get(),
        ImageConfigItem ? ImageConfigItem->BaseUrl.value_or("") : "",
        [this](const std::string& key) {
            playClick();
            SendSticker(key);
        });
}

// Asks the guard about a send at the current time. A refusal opens the warning panel, which
// onUpdate closes when the guard no longer blocks.
bool GlobalChatView::CheckSpamer() {
    if (guard_.Check(now())) {
        return true;
    }
    show(SpamerPanel.get(), true);
    return false;
}

void GlobalChatView::OnClickSend() {
    if (auto* field = mSubmitInputField.get()) {
        ChatSubmit(field->text());
    }
}

void GlobalChatView::ChatSubmit(const std::string& typed) {
    // Return reaches both the key check and the end of editing: one send a frame.
    const std::uint64_t frame = scene() != nullptr ? scene()->frameCount() : 0;
    // Frame 0 stands for no scene, and then repeats are not filtered. Otherwise, if the key check
    // sends in frame 120 and the end of editing follows in frame 120, the second call stops here.
    if (frame != 0 && frame == submitFrame_) {
        return;
    }
    const std::string text = common::chat_input::StripStart(typed);
    if (text.empty()) {
        return;
    }
    // Recorded before the guard is asked, so a second call in the same frame does not reach the
    // guard either. Empty text has already returned and uses up neither the frame nor the guard.
    submitFrame_ = frame;
    if (!CheckSpamer()) {
        return;
    }
    protocol::ChatItem item;
    item.Type = protocol::ChatTypeCode::Public;
    item.FromUserKey = myUserKey();
    item.Text = "!" + text;
    item.IsBold = _IsBold;
    item.IsItalic = _IsItalic;
    item.ColorCode = _ColorCode;
    // Cleared right before the dispatch, because a listener may call RefuseSend during it. This
    // relies on listeners running before dispatch returns; otherwise the field would be emptied
    // before the refusal arrived.
    refused_ = false;
    viewDispatcher().dispatch(CLICK_SEND_EVENT, item);
    if (refused_) {
        return;
    }
    if (auto* field = mSubmitInputField.get()) {
        field->setText("");
    }
    if (auto* send = BtnSend.get()) {
        send->setInteractable(false);
    }
}

// Shares the flood guard with typed lines. A blocked sticker leaves the panel open. A refusal
// needs no handling here because the text field is not touched, and ChatSubmit resets the flag
// before its own send.
void GlobalChatView::SendSticker(const std::string& key) {
    if (!CheckSpamer()) {
        return;
    }
    protocol::ChatItem item;
    item.Type = protocol::ChatTypeCode::Icon;
    item.FromUserKey = myUserKey();
    item.Text = std::string(STICKER_TEXT);
    item.GiftID = key;
    HideIconPanel();
    viewDispatcher().dispatch(CLICK_SEND_EVENT, item);
}

// The passed line is not used: the count and rows come from the model, which must already hold the
// new line.
void GlobalChatView::UpdateView(const protocol::ChatItem&) {
    auto* list = mLoopListView.get();
    if (list == nullptr) {
        return;
    }
    list->setItemCount(lineCount(), false);
    list->refreshShownItems();
    auto* area = list->scrollArea();
    auto* content = area != nullptr ? area->content() : nullptr;
    // Follows new lines only while the reader is near the newest one. With kJumpAbove at -100, a
    // content y of -40 jumps to item 0, while -100 or -250 leaves the reader in place.
    if (content != nullptr && content->anchoredPosition().y > kJumpAbove && lineCount() > 0) {
        list->moveToItem(0);
    }
}

// Empties the shared model as well as the list, since the next UpdateView would otherwise bring
// the old rows back. Nothing is sent.
void GlobalChatView::OnClearClick() {
    if (ChatMsgList) {
        ChatMsgList->CLEAR();
    }
    if (auto* list = mLoopListView.get()) {
        list->setItemCount(0, true);
    }
}

common::ChatStyleControls GlobalChatView::styleControls() const {
    return common::ChatStyleControlsOf(*this);
}

void GlobalChatView::HideIconPanel() {
    common::chat_style::HideStickers(styleControls());
}

void GlobalChatView::OnEmojiClick() {
    common::chat_style::ToggleStickers(styleControls());
}

void GlobalChatView::setFieldStyle() {
    common::chat_style::ShowStyle(mSubmitInputField.get(), _IsBold, _IsItalic);
}

void GlobalChatView::OnBoldClick() {
    common::chat_style::Toggle(_IsBold, BtnBold.get());
    setFieldStyle();
}

void GlobalChatView::OnItalicClick() {
    common::chat_style::Toggle(_IsItalic, BtnItalic.get());
    setFieldStyle();
}

void GlobalChatView::OnColorClick() {
    common::chat_style::ToggleColors(styleControls());
}

void GlobalChatView::OnSwatch(std::size_t index) {
    // When no colour code comes back, the current colour stays.
    if (auto code = common::chat_style::PickSwatch(styleControls(), index)) {
        _ColorCode = *code;
    }
}

void GlobalChatView::OnOptionClick() {
    common::chat_style::ToggleOptions(styleControls());
}

// Changes only the height and keeps the width. With the default heights, expanded gives 850 and
// the arrow at 180 degrees; collapsed gives 95, the arrow at 0 and the background button switched
// off.
void GlobalChatView::showPanel(bool expanded) {
    if (auto* panel = Panel.get()) {
        auto size = panel->sizeDelta();
        size.y = expanded ? ExpandedHeight : CollapsedHeight;
        panel->setSizeDelta(size);
    }
    if (auto* bg = BtnBG.get()) {
        bg->gameObject().setActive(expanded);
    }
    if (auto* arrow = Arrow.get()) {
        arrow->setLocalEulerAngles({0, 0, expanded ? 180.0F : 0.0F});
    }
}

void GlobalChatView::OnClickTittle() {
    _IsShow = !_IsShow;
    showPanel(_IsShow);
}

void GlobalChatView::OnClickBG() {
    _IsShow = false;
    showPanel(false);
}

void GlobalChatView::OnInputEvent() {
    if (auto* field = mSubmitInputField.get()) {
        field->activate();
    }
}

void GlobalChatView::OnClickAvatar(const protocol::UserItem& user) {
    playClick();
    viewDispatcher().dispatch(CLICK_AVATAR_EVENT, user);
}

void GlobalChatView::OnClickJoin(const protocol::RoomItem& room) {
    log::info("OnClickJoin::" + room.Name.value_or(""));
    viewDispatcher().dispatch(CLICK_JOIN_EVENT, room);
}

void GlobalChatView::onUpdate() {
    // The warning is tested for visibility first, so the guard's clock is read only while the
    // panel is open.
    if (shown(SpamerPanel.get()) && !guard_.Blocked(now())) {
        show(SpamerPanel.get(), false);
    }
    auto* events = ui::EventSystem::current();
    auto* field = mSubmitInputField.get();
    if (events == nullptr || field == nullptr || !events->keyDownThisFrame(ui::Key::Return)) {
        return;
    }
    // Return sends only when the chat field is the selected object, so the key pressed elsewhere
    // has no effect. If the end of editing also sends in this frame, ChatSubmit drops the repeat.
    if (events->selected() == &field->gameObject()) {
        OnClickSend();
    }
}

}  // namespace quorva::lobby
