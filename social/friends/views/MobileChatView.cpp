/*
 * Runs the private chat window: a message list kept newest first, with a load-more row behind the
 * last message, and an input side for text, stickers and style. Pages and messages come in through
 * NewRangeMessage and NewMessage, which update _ChatList and redraw the rows; user actions leave
 * as events on the view's dispatcher. Paging is guarded by mLoadingTipStatus, which a click sets
 * to WaitLoad and which an arriving page or PageFailed sets back to None. The models and config
 * items must be set before Init.
 */
#include "social/friends/views/MobileChatView.h"

#include <algorithm>
#include <cstdio>

#include "common/room_views/chat/ChatCellText.h"
#include "common/room_views/chat/ChatInputText.h"
#include "common/room_views/chat/ChatStyleControls.h"
#include "common/room_views/chat/MobileChatOutPutCellVO.h"
#include "common/room_views/chat/StickerGridRow.h"
#include "platform/engine/IClock.h"
#include "platform/engine/Scene.h"
#include "platform/log/Log.h"
#include "platform/ui/EventSystem.h"
#include "social/friends/views/LoadMoreView.h"

namespace quorva::social {
namespace {

using common::chat_style::show;
using common::chat_style::shown;
using common::chat_style::tint;

}  // namespace

std::optional<std::string> MobileChatView::PrepareText(std::string_view typed) {
    // Emptiness is tested after the start has been stripped, so input that is stripped away
    // completely gives no value and ChatSubmit sends nothing. Spaces are limited before stars are
    // replaced.
    const std::string text = common::chat_input::StripStart(typed);
    if (text.empty()) {
        return std::nullopt;
    }
    return common::chat_input::ReplaceStar(common::chat_input::LimitSpaces(text));
}

protocol::ChatItem MobileChatView::TextItem(const std::string& text, const std::string& from,
                                            const std::string& to, bool bold, bool italic,
                                            const std::string& color) {
    protocol::ChatItem item;
    // Only the first character decides, and it stays in the text: "!hi" goes out as a public line
    // reading "!hi", while "hi!" is private.
    item.Type = !text.empty() && text.front() == '!' ? protocol::ChatTypeCode::Public
                                                     : protocol::ChatTypeCode::Private;
    item.Text = text;
    item.FromUserKey = from;
    item.ToUserKey = to;
    item.IsBold = bold;
    item.IsItalic = italic;
    item.ColorCode = color;
    return item;
}

protocol::ChatItem MobileChatView::StickerItem(const std::string& key, const std::string& from,
                                               const std::string& to) {
    protocol::ChatItem item;
    item.Type = protocol::ChatTypeCode::Icon;
    item.Text = std::string(STICKER_TEXT);
    item.FromUserKey = from;
    item.ToUserKey = to;
    // The sticker's key travels in GiftID; Text carries the same fixed STICKER_TEXT for each
    // sticker.
    item.GiftID = key;
    return item;
}

double MobileChatView::now() const {
    // A clock that has been set takes precedence over the scene's. CheckSpamer and onUpdate both
    // take their time from here, so a block starts and ends on the same time base.
    if (clock) {
        return clock();
    }
    return scene() != nullptr ? scene()->clock().realtimeSinceStartup() : 0.0;
}

std::string MobileChatView::myKey() const {
    const auto user = mainUserModel ? mainUserModel->UserItem() : nullptr;
    return user && user->UserKey ? *user->UserKey : std::string();
}

std::string MobileChatView::friendKey() const {
    const auto& entry = currentFriendModel ? currentFriendModel->FriendItem() : nullptr;
    return entry ? entry->OtherUserKey() : std::string();
}

void MobileChatView::playClick() {
    if (soundModel) {
        soundModel->Play(std::string(common::SoundModel::SOUND_CLICK), false, 0);
    }
}

void MobileChatView::Init() {
    _PagingItem = protocol::PagingItem{};
    _ChatList = std::vector<protocol::ChatItem>{};
    if (auto* list = mLoopListView.get()) {
        // One item for an empty chat: the load-more row, following the same count() + 1 rule as
        // showCells.
        list->init(1, [this](ui::ListView& l, int index) { return MakeChatRow(l, index); });
    }
    // Skips a button that is not there, and plays the click sound before the action runs.
    const auto on = [this](ui::Button* b, void (MobileChatView::*action)()) {
        if (b != nullptr) {
            b->setNavigation(ui::NavigationMode::None);
            b->onClick.add([this, action] {
                playClick();
                (this->*action)();
            });
        }
    };
    on(BtnSend.get(), &MobileChatView::OnClickSend);
    on(BtnClear.get(), &MobileChatView::OnClearClick);
    on(BtnEmoticon.get(), &MobileChatView::OnEmojiClick);
    on(BtnBold.get(), &MobileChatView::OnBoldClick);
    on(BtnItalic.get(), &MobileChatView::OnItalicClick);
    on(BtnColor.get(), &MobileChatView::OnColorClick);
    on(BtnOption.get(), &MobileChatView::OnOptionClick);
    if (auto* send = BtnSend.get()) {
        send->setInteractable(false);
    }
    setFieldStyle();
    _ColorCode = "000000";
    tint(BtnEmoticon.get(), false);
    tint(BtnBold.get(), _IsBold);
    tint(BtnItalic.get(), _IsItalic);
    if (auto* field = mSubmitInputField.get()) {
        field->setNavigation(ui::NavigationMode::None);
        field->onValueChanged().add([this](const std::string& text) {
            if (auto* send = BtnSend.get()) {
                send->setInteractable(!text.empty());
            }
        });
        field->onEndEdit().add([this](const std::string&) {
            auto* events = ui::EventSystem::current();
            auto* f = mSubmitInputField.get();
            const bool enter =
                events != nullptr && (events->keyDownThisFrame(ui::Key::Return) ||
                                      events->keyDownThisFrame(ui::Key::KeypadEnter));
            const bool done =
                f != nullptr && f->entry().keyboardStatus() == ui::KeyboardStatus::Done;
            // The end of editing does not send by itself. Without Return, keypad Enter or the
            // on-screen keyboard's Done, the text stays in the field unsent.
            if (enter || done) {
                OnClickSend();
            }
        });
    }
    for (std::size_t i = 0; i < ListBtnColor.size(); ++i) {
        if (auto* b = ListBtnColor[i].get()) {
            b->setNavigation(ui::NavigationMode::None);
            // The index is captured by value, as the handler outlives the loop. It is the position
            // in ListBtnColor, so a missing button leaves the numbers of the others unchanged.
            b->onClick.add([this, i] {
                playClick();
                OnSwatch(i);
            });
        }
    }
    ListKeySticker =
        common::chat_input::StickerKeys(chatConfigItem ? chatConfigItem->StickerCount : 0);
    if (auto* grid = mLoopEmoticons.get()) {
        grid->init(common::chat_input::StickerRows(ListKeySticker.size(), mItemCountPerRow),
                   [this](ui::ListView& l, int index) { return MakeStickerRow(l, index); });
    }
    show(IconPanel.get(), false);
    show(ColorPanel.get(), false);
    show(SpamerPanel.get(), false);
    if (auto* zoom = BtnZoom.get()) {
        // Replaces the handler instead of adding one: two handlers on this button would flip
        // isZoom twice in one click and cancel out.
        zoom->onClick.replace([this] {
            playClick();
            OnZoomClick();
        });
    }
    show(Cover.get(), false);
}

void MobileChatView::lookOfLoadMore(ui::ListItem& row) const {
    auto* more = row.gameObject().getComponent<LoadMoreView>();
    if (more == nullptr) {
        return;
    }
    if (mLoadingTipStatus == LoadingTipStatus::WaitLoad) {
        show(more->mArrow.get(), false);
        show(more->mWaitingIcon.get(), true);
    } else if (mLoadingTipStatus == LoadingTipStatus::None) {
        // The arrow offers another page only while one is left: at page 1 of 3 it shows, at 3 of 3
        // it does not. A status other than WaitLoad or None leaves the row as it is.
        show(more->mArrow.get(), _PagingItem.current_page < _PagingItem.total_pages);
        show(more->mWaitingIcon.get(), false);
    } else {
        return;
    }
    if (auto* text = more->mText.get()) {
        text->setText("");
    }
}

ui::ListItem* MobileChatView::MakeChatRow(ui::ListView& list, int index) {
    // The upper bound includes count() because that index is the load-more row. With 3 messages, 0
    // to 2 are lines, 3 is the load-more row and 4 gives null.
    if (index < 0 || index > count()) {
        return nullptr;
    }
    if (index == count()) {
        auto* row = list.newItem(Load_More);
        if (row == nullptr) {
            return nullptr;
        }
        // The list can hand out a row that was set up before. The mark keeps the click handler
        // from being added again, which would make one click run OnLoadMoreClick several times.
        if (!row->initDone) {
            row->initDone = true;
            if (auto* more = row->gameObject().getComponent<LoadMoreView>()) {
                if (auto* button = more->mRootButton.get()) {
                    button->onClick.add([this] { OnLoadMoreClick(); });
                }
            }
        }
        lookOfLoadMore(*row);
        return row;
    }
    auto& item = _ChatList[static_cast<std::size_t>(index)];
    const std::string me = myKey();
    // The friends core checks FromUserKey against the sender; the sender
    // record is only what the line shows.
    const bool mine = !me.empty() && item.FromUserKey.value_or("") == me;
    auto* row = list.newItem(mine ? ChatPrefab_Me : ChatPrefab_Another);
    if (row == nullptr) {
        return nullptr;
    }
    auto* cell = row->gameObject().getComponent<common::MobileChatOutPutCellVO>();
    if (cell == nullptr) {
        return row;
    }
    if (!row->initDone) {
        row->initDone = true;
        cell->Init(me, ImageConfigItem ? ImageConfigItem->BaseUrl.value_or("") : std::string());
    }
    // Building a line's row counts as reading it. The mark goes on the view's own list, where
    // showSorted looks for unread lines.
    item.IsRead = true;
    // Works on a copy so that the current user record is used for display only; the stored line
    // keeps the sender record it came with.
    protocol::ChatItem shownItem = item;
    if (mine && mainUserModel && mainUserModel->UserItem()) {
        shownItem.SenderUserItem = *mainUserModel->UserItem();
    }
    cell->SetData(shownItem, AssetBundle.get(),
                  [this](const protocol::UserItem& user) {
                      playClick();
                      viewDispatcher().dispatch(EVENT_AVATAR_CLICK, user.UserKey.value_or(""));
                  },
                  {});
    return row;
}

ui::ListItem* MobileChatView::MakeStickerRow(ui::ListView& list, int index) {
    return common::chat_input::MakeStickerRow(
        list, index, GridStickerPrefab, ListKeySticker, mItemCountPerRow, AssetBundle.get(),
        ImageConfigItem ? ImageConfigItem->BaseUrl.value_or("") : "",
        [this](const std::string& key) {
            playClick();
            SendSticker(key);
        });
}

void MobileChatView::OnLoadMoreClick() {
    playClick();
    auto* list = mLoopListView.get();
    // A click counts only when a further page exists, the list has items and no page is pending,
    // so repeated clicks cannot request the same page twice.
    if (_PagingItem.current_page >= _PagingItem.total_pages || list == nullptr ||
        list->itemCount() == 0 || mLoadingTipStatus != LoadingTipStatus::None) {
        return;
    }
    auto* row = list->shownByIndex(count());
    if (row == nullptr) {
        return;
    }
    // The status must change before the dispatch. The mediator can call PageFailed while the event
    // is still being handled, and that call does nothing unless the status is WaitLoad; set
    // afterwards, it would leave the row waiting. From page 1 of 3 the event asks for page 2.
    mLoadingTipStatus = LoadingTipStatus::WaitLoad;
    lookOfLoadMore(*row);
    viewDispatcher().dispatch(LOAD_MORE_DATA, _PagingItem.current_page + 1);
}

// Can be called at any time, even after a page has arrived: it acts only on a waiting row and
// makes it clickable again. Paging stays as it was, so the next click asks for the same page.
void MobileChatView::PageFailed() {
    if (mLoadingTipStatus != LoadingTipStatus::WaitLoad) {
        return;
    }
    mLoadingTipStatus = LoadingTipStatus::None;
    if (auto* list = mLoopListView.get()) {
        list->refreshShownItems();
    }
}

void MobileChatView::showCells(bool resetPosition) {
    if (auto* list = mLoopListView.get()) {
        // The extra item is the load-more row. The refresh is needed because a new line at the
        // front moves the others up by one index, so rows already in view may now stand for
        // different messages.
        list->setItemCount(count() + 1, resetPosition);
        list->refreshShownItems();
    }
}

void MobileChatView::scrollRule() {
    auto* list = mLoopListView.get();
    if (list == nullptr) {
        return;
    }
    const double viewport = list->viewportHeight();
    // Moves to the last item, the load-more row, when less than 1.1 viewports of content remain
    // from the scroll offset. With a viewport of 500 the limit is 550: content of 1200 at offset
    // 700 leaves 500 and moves, at offset 600 it leaves 600 and stays.
    if (list->contentHeight() - list->scrollOffset() < viewport + viewport / 10) {
        list->moveToItem(count());
    }
}

void MobileChatView::NewRangeMessage(const ChatData& data) {
    // Takes the conversation as a whole: paging and lines both replace what the view held. The
    // other overload adds its lines to the present ones and leaves paging alone.
    _PagingItem = data.Paging;
    showSorted(data.Chats);
}

void MobileChatView::NewRangeMessage(const std::vector<protocol::ChatItem>& items) {
    std::vector<protocol::ChatItem> all = _ChatList;
    all.insert(all.end(), items.begin(), items.end());
    showSorted(std::move(all));
}

void MobileChatView::showSorted(std::vector<protocol::ChatItem> sorted) {
    // A line without a time sorts as the oldest.
    const auto at = [](const protocol::ChatItem& c) {
        return c.UpdateAt ? c.UpdateAt->utc() : json::DateTime::Time::min();
    };
    // Newest first; lines with equal times keep the order they came in, because the sort is
    // stable.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [&](const auto& a, const auto& b) { return at(a) > at(b); });
    _ChatList = std::move(sorted);
    // A page that was asked for through the load-more row keeps the scroll position; otherwise the
    // list starts again from its initial position.
    showCells(mLoadingTipStatus == LoadingTipStatus::None);
    // Searching from the back finds the oldest unread line. With 5 lines and unread ones at 0 and
    // 2, the search stops at 2, where rend() - unread is 3, and 3 - 1 gives index 2.
    const auto unread = std::find_if(_ChatList.rbegin(), _ChatList.rend(),
                                     [](const protocol::ChatItem& c) { return !c.IsRead; });
    if (unread != _ChatList.rend()) {
        if (auto* list = mLoopListView.get()) {
            list->moveToItem(static_cast<int>(_ChatList.rend() - unread) - 1);
        }
    }
    scrollRule();
    // Cleared only now, since showCells above still needed the status to choose the scroll
    // position. The second refresh redraws the load-more row with its arrow in place of the
    // waiting icon.
    if (mLoadingTipStatus == LoadingTipStatus::WaitLoad) {
        mLoadingTipStatus = LoadingTipStatus::None;
        if (auto* list = mLoopListView.get()) {
            list->refreshShownItems();
        }
    }
}

void MobileChatView::NewMessage(const protocol::ChatItem& chatItem) {
    if (auto* text = OutputText.get()) {
        text->setText(text->text() + common::chat_cell::SafeText(chatItem.Text.value_or("")));
    }
    // Goes to the front without sorting, on the footing that a message just received is the
    // newest. The time is not compared until the next showSorted.
    _ChatList.insert(_ChatList.begin(), chatItem);
    showCells(false);
    scrollRule();
}

void MobileChatView::ReloadView() {
    if (auto* list = mLoopListView.get()) {
        list->refreshShownItems();
    }
}

bool MobileChatView::CheckSpamer() {
    if (guard_.Check(now())) {
        return true;
    }
    // Remembers that the panel is up, so that onUpdate takes it down once the guard no longer
    // blocks.
    _IsSpam = true;
    show(SpamerPanel.get(), true);
    return false;
}

void MobileChatView::OnClickSend() {
    if (auto* field = mSubmitInputField.get()) {
        ChatSubmit(field->text());
    }
}

void MobileChatView::ChatSubmit(const std::string& typed) {
    // Return reaches both the key check and the end of editing: one send a frame.
    const std::uint64_t frame = scene() != nullptr ? scene()->frameCount() : 0;
    // Frame 0 stands for no scene and switches the check off; otherwise sends without a scene
    // would all look like repeats of the first.
    if (frame != 0 && frame == submitFrame_) {
        return;
    }
    const auto text = PrepareText(typed);
    if (!text) {
        return;
    }
    // Recorded before the spam check, so a send the guard turns down is not put to it a second
    // time in the same frame. Text that came out empty returns earlier and never reaches the
    // guard.
    submitFrame_ = frame;
    if (!CheckSpamer()) {
        return;
    }
    const std::string to = friendKey();
    if (to.empty()) {
        log::warning("MobileChatView:: no current friend, nothing sent");
        return;
    }
    // Cleared before the dispatch and read right after it, which relies on the listener answering
    // within the call. On a refusal the typed text stays in the field and can be changed and sent
    // again.
    refused_ = false;
    viewDispatcher().dispatch(CLICK_SEND_EVENT,
                              TextItem(*text, myKey(), to, _IsBold, _IsItalic, _ColorCode));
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

void MobileChatView::SendSticker(const std::string& key) {
    if (!CheckSpamer()) {
        return;
    }
    const std::string to = friendKey();
    if (to.empty()) {
        log::warning("MobileChatView:: no current friend, no sticker sent");
        return;
    }
    // The panel closes only once the sticker is sure to go out; after a spam block or without a
    // current friend it stays open. No refusal is looked for, as the mediator passes stickers on
    // without a gem check.
    HideIconPanel();
    viewDispatcher().dispatch(CLICK_SEND_EVENT, StickerItem(key, myKey(), to));
}

void MobileChatView::OnClearClick() {
    // Empties only the view's list; the chat cache is not touched, and its lines return with the
    // next full page. A count of 0 also removes the load-more row until showCells runs again.
    _ChatList = std::vector<protocol::ChatItem>{};
    if (auto* list = mLoopListView.get()) {
        list->setItemCount(0, true);
    }
}

common::ChatStyleControls MobileChatView::styleControls() const {
    return common::ChatStyleControlsOf(*this);
}

void MobileChatView::HideIconPanel() {
    common::chat_style::HideStickers(styleControls());
}

void MobileChatView::OnEmojiClick() {
    common::chat_style::ToggleStickers(styleControls());
}

void MobileChatView::setFieldStyle() {
    common::chat_style::ShowStyle(mSubmitInputField.get(), _IsBold, _IsItalic);
}

void MobileChatView::OnBoldClick() {
    common::chat_style::Toggle(_IsBold, BtnBold.get());
    // Has to follow the toggle, because it styles the field from the flags as they are now.
    setFieldStyle();
}

void MobileChatView::OnItalicClick() {
    common::chat_style::Toggle(_IsItalic, BtnItalic.get());
    setFieldStyle();
}

void MobileChatView::OnColorClick() {
    common::chat_style::ToggleColors(styleControls());
}

void MobileChatView::OnSwatch(std::size_t index) {
    // When no colour comes back for the index, the previous one stays in use for the next
    // messages.
    if (auto code = common::chat_style::PickSwatch(styleControls(), index)) {
        _ColorCode = *code;
    }
}

void MobileChatView::OnOptionClick() {
    common::chat_style::ToggleOptions(styleControls());
}

void MobileChatView::OnZoomClick() {
    isZoom = !isZoom;
    if (auto* arrow = ZoomArrow.get()) {
        auto angles = arrow->localEulerAngles();
        // Half a turn on each click: 0 becomes 180, then 360, which points the arrow the first way
        // again.
        angles.z += 180.0F;
        arrow->setLocalEulerAngles(angles);
    }
    viewDispatcher().dispatch(CLICK_ZOOM_CHAT_EVENT, isZoom);
    // The rows are redrawn after a delay, once the listeners of the zoom event have had their
    // turn.
    invoke([this] { ReloadView(); }, kZoomRefreshDelay);
}

void MobileChatView::onUpdate() {
    // The flag is tested first, so the guard is asked only while the panel is up and the panel is
    // hidden once per block, not on each frame.
    if (_IsSpam && !guard_.Blocked(now())) {
        _IsSpam = false;
        show(SpamerPanel.get(), false);
    }
}

}  // namespace quorva::social
