/*
 * Runs the room chat input bar, from typed text or a picked sticker to an event on the view's
 * dispatcher. init fills the controls from the models and then hooks up the listeners, so the Refs
 * and models have to be set before it runs. A line can arrive from the send button, the end of
 * editing or the per-frame key check; all three meet in ChatSubmit, which drops repeats within a
 * frame, applies the spam gap and clears the field unless the mediator refused. Stickers pass
 * through the same gap.
 */
#include "common/room_views/chat/InputChatView.h"

#include "common/room_views/chat/ChatStyleControls.h"
#include "common/room_views/chat/StickerGridRow.h"
#include "platform/engine/IClock.h"
#include "platform/engine/Scene.h"
#include "platform/log/Log.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/EventSystem.h"

namespace quorva::common {
namespace {

using chat_style::colorOf;
using chat_style::imageOf;
using chat_style::show;
using chat_style::shown;
using chat_style::tint;

}  // namespace

// Without a scene the time stays at 0.0, so the spam gap then sees no time pass between sends.
double InputChatView::now() const {
    return scene() != nullptr ? scene()->clock().realtimeSinceStartup() : 0.0;
}

void InputChatView::playClick() {
    if (soundModel) {
        soundModel->Play(std::string(SoundModel::SOUND_CLICK), false, 0);
    }
}

// Can run again on the same view: the gap restarts, the panels close and the freeze is lifted,
// while listen adds its handlers once.
void InputChatView::init() {
    spam_.emplace(now());
    // The field's change handler enables the button once there is text to send.
    if (auto* send = BtnSend.get()) {
        send->setInteractable(false);
    }
    if (roomChatModel) {
        IsBold = roomChatModel->IsBold();
        IsItalic = roomChatModel->IsItalic();
    }
    // Has to follow the reads of IsBold and IsItalic above, since it draws the field from those
    // two flags.
    setFieldStyle();
    ColorCode = "000000";
    tint(BtnEmoticon.get(), false);
    tint(BtnBold.get(), IsBold);
    tint(BtnItalic.get(), IsItalic);
    if (auto* image = imageOf(BtnColor.get()); image != nullptr && roomChatModel) {
        image->setColor(colorOf(roomChatModel->ColorCode()));
    }
    // With navigation off, key presses do not move the selection among the controls. onUpdate
    // relies on the field staying selected when Return is pressed.
    for (auto* b : {BtnSend.get(), BtnEmoticon.get(), BtnBold.get(), BtnItalic.get(),
                    BtnColor.get(), BtnOption.get(), BtnPublicChat.get(), BtnSystemChat.get(),
                    BtnFreeze.get(), BtnCloseColor.get(), BtnBg.get()}) {
        if (b != nullptr) {
            b->setNavigation(ui::NavigationMode::None);
        }
    }
    for (const auto& swatch : ListBtnColor) {
        if (auto* b = swatch.get()) {
            b->setNavigation(ui::NavigationMode::None);
        }
    }
    if (auto* field = InputFieldText.get()) {
        field->setNavigation(ui::NavigationMode::None);
    }
    if (roomChatModel) {
        // The model outlives a single showing of the bar, so the flag is reset here to agree with
        // the switch drawn as off below.
        roomChatModel->IsFreeze(false);
        showSwitch(BtnPublicChat.get(), roomChatModel->IsReceivePublicChat());
        showSwitch(BtnSystemChat.get(), roomChatModel->IsReceiveSystemChat());
    }
    showSwitch(BtnFreeze.get(), false);
    UpdateTittle();
    buildStickers();
    show(IconPanel.get(), false);
    show(ColorPanel.get(), false);
    show(OptionPanel.get(), false);
    show(SpamerPanel.get(), false);
    listen();
}

void InputChatView::listen() {
    // A second round of handlers would run each click twice, and a toggle such as bold would flip
    // back at once.
    if (listening_) {
        return;
    }
    listening_ = true;
    const auto on = [](ui::Button* b, auto fn) {
        if (b != nullptr) {
            b->onClick.add(std::move(fn));
        }
    };
    on(BtnSend.get(), [this] {
        if (auto* field = InputFieldText.get()) {
            ChatSubmit(field->text());
        }
    });
    on(BtnEmoticon.get(), [this] { OnBtnEmoticon(); });
    on(BtnColor.get(), [this] { OnBtnColor(); });
    on(BtnOption.get(), [this] { OnBtnOption(); });
    on(BtnCloseColor.get(), [this] { OnBtnCloseColor(); });
    on(BtnBold.get(), [this] { OnBtnBold(); });
    on(BtnItalic.get(), [this] { OnBtnItalic(); });
    on(BtnPublicChat.get(), [this] { OnBtnPublicChat(); });
    on(BtnSystemChat.get(), [this] { OnBtnSystemChat(); });
    on(BtnFreeze.get(), [this] { OnBtnFreeze(); });
    on(BtnBg.get(), [this] { viewDispatcher().dispatch(BG_CLICK); });
    // The index is captured by value, so each swatch keeps its own position in ListBtnColor after
    // the loop has moved on.
    for (std::size_t i = 0; i < ListBtnColor.size(); ++i) {
        on(ListBtnColor[i].get(), [this, i] { OnSwatch(i); });
    }
    if (auto* field = InputFieldText.get()) {
        field->onValueChanged().add([this](const std::string& text) {
            if (auto* send = BtnSend.get()) {
                send->setInteractable(!text.empty());
            }
        });
        // Editing also ends when the field merely loses focus. The text is sent just when Return,
        // keypad Enter or the on-screen keyboard's Done ended it; otherwise it stays in the field.
        field->onEndEdit().add([this](const std::string&) {
            auto* events = ui::EventSystem::current();
            auto* f = InputFieldText.get();
            const bool enter =
                events != nullptr && (events->keyDownThisFrame(ui::Key::Return) ||
                                      events->keyDownThisFrame(ui::Key::KeypadEnter));
            const bool done =
                f != nullptr && f->entry().keyboardStatus() == ui::KeyboardStatus::Done;
            if ((enter || done) && f != nullptr) {
                playClick();
                ChatSubmit(f->text());
            }
        });
    }
}

// Answers true when a send may go ahead. A send that comes too soon raises CLICK_SEND_NOTI
// instead, and the caller has to stop there.
bool InputChatView::CheckSpamer() {
    // Covers a send made before init has started the gap.
    if (!spam_) {
        spam_.emplace(now());
    }
    if (spam_->Check(now())) {
        return true;
    }
    viewDispatcher().dispatch(CLICK_SEND_NOTI);
    return false;
}

void InputChatView::ChatSubmit(const std::string& typed) {
    // Return reaches both the frame check and the end of editing: one send a frame.
    const std::uint64_t frame = scene() != nullptr ? scene()->frameCount() : 0;
    // Frame 0 stands for no scene, where repeats cannot be told apart, so the test is skipped.
    if (frame != 0 && frame == submitFrame_) {
        return;
    }
    std::string text = chat_input::StripStart(typed);
    if (text.empty()) {
        return;
    }
    // Marked before the spam check, so the second call of the same key press returns early instead
    // of being counted as a fast repeat and raising the notice.
    submitFrame_ = frame;
    if (!CheckSpamer()) {
        return;
    }
    text = chat_input::ReplaceStar(chat_input::LimitSpaces(text));
    // RefuseSend sets this flag from inside the dispatch below. Clearing it first keeps an earlier
    // refusal from holding back this line.
    refused_ = false;
    // The '!' chooses the event and stays in the text: "!hi" goes out as a public line and "hi" as
    // a room line.
    viewDispatcher().dispatch(text.front() == '!' ? CLICK_SEND_PUBLIC_CHAT : CLICK_SEND_ROOM_CHAT,
                              text);
    if (refused_) {
        return;
    }
    // Reached when the line was not refused. A blocked or refused line returns earlier, so the
    // user can send it again without retyping.
    if (auto* field = InputFieldText.get()) {
        field->setText("");
    }
    if (auto* send = BtnSend.get()) {
        send->setInteractable(false);
    }
}

// Uses the same gap as typed lines, so a sticker picked right after a line can be held back. In
// that case the panel stays open for another try.
void InputChatView::SendGift(const std::string& key) {
    if (!CheckSpamer()) {
        return;
    }
    showStickers(false);
    viewDispatcher().dispatch(SEND_STICKER_CLICKED, key);
}

void InputChatView::AppendEmoticon(const RoomChatAppendEmoticonData& data) {
    // Flips the panel even when there is no field to write to or no room for the emoticon.
    showStickers(!shown(IconPanel.get()));
    auto* field = InputFieldText.get();
    if (field == nullptr) {
        return;
    }
    const std::string current = field->text();
    // The name goes in between angle brackets, adding two characters to its own length: "hi" with
    // the name "smile" becomes "hi<smile>". When it does not fit, the text is left as it was.
    if (chat_input::CanAppendEmoticon(current.size(), data.SpriteName.size())) {
        field->setText(current + "<" + data.SpriteName + ">");
    }
}

// Reads the flag back from the model, so the switch shows what the model holds; without a model it
// shows off.
void InputChatView::TriggerFreeze() {
    showSwitch(BtnFreeze.get(), roomChatModel && roomChatModel->IsFreeze());
}

void InputChatView::UpdateTittle() {
    if (auto* title = TxtTittle.get()) {
        // A missing user list counts as 0; with 12 users the title reads "Room Chat - Users: 12".
        const int count = roomUserListModel ? roomUserListModel->UserCount() : 0;
        title->setText(std::string(TITLE) + std::to_string(count));
    }
}

void InputChatView::OnInputEvent() {
    if (auto* field = InputFieldText.get()) {
        field->activate();
    }
}

// The sticker and colour panels exclude each other, so opening this one closes the other;
// OnBtnColor does the reverse. The button's tint follows the panel, and the grid is refreshed on
// opening alone.
void InputChatView::showStickers(bool on) {
    if (on) {
        show(ColorPanel.get(), false);
    }
    show(IconPanel.get(), on);
    tint(BtnEmoticon.get(), on);
    if (on) {
        if (auto* list = mLoopListView.get()) {
            list->refreshShownItems();
        }
    }
}

void InputChatView::OnBtnEmoticon() {
    playClick();
    if (shown(IconPanel.get())) {
        showStickers(false);
        return;
    }
    showStickers(true);
    // Raised on opening only; the closing branch has already returned.
    viewDispatcher().dispatch(EMOJI_CLICKED);
}

void InputChatView::OnBtnColor() {
    playClick();
    if (shown(ColorPanel.get())) {
        show(ColorPanel.get(), false);
        return;
    }
    show(ColorPanel.get(), true);
    show(IconPanel.get(), false);
    tint(BtnEmoticon.get(), false);
}

void InputChatView::OnBtnOption() {
    playClick();
    // Fills in just the controls the option toggle works on and leaves the colour button and
    // swatches at their defaults.
    common::ChatStyleControls c;
    c.emoticon = BtnEmoticon.get();
    c.iconPanel = IconPanel.get();
    c.colorPanel = ColorPanel.get();
    c.option = BtnOption.get();
    c.optionPanel = OptionPanel.get();
    chat_style::ToggleOptions(c);
}

void InputChatView::OnBtnCloseColor() {
    show(ColorPanel.get(), false);
}

void InputChatView::setFieldStyle() {
    chat_style::ShowStyle(InputFieldText.get(), IsBold, IsItalic);
}

void InputChatView::OnBtnBold() {
    playClick();
    IsBold = !IsBold;
    tint(BtnBold.get(), IsBold);
    // The view does not write bold to the model itself. The new state travels in the event, and
    // init reads the model again at the next start.
    viewDispatcher().dispatch(BOLD_CLICKED, IsBold);
    setFieldStyle();
}

void InputChatView::OnBtnItalic() {
    playClick();
    IsItalic = !IsItalic;
    tint(BtnItalic.get(), IsItalic);
    viewDispatcher().dispatch(ITALIC_CLICKED, IsItalic);
    setFieldStyle();
}

void InputChatView::showSwitch(ui::Button* button, bool on) {
    if (auto* image = imageOf(button)) {
        image->setSprite(on ? OutputOnColor : OutputOffColor);
    }
}

void InputChatView::OnBtnPublicChat() {
    playClick();
    if (roomChatModel) {
        // The model is written first and then read back, so the sprite shows the value the model
        // really took.
        roomChatModel->IsReceivePublicChat(!roomChatModel->IsReceivePublicChat());
        showSwitch(BtnPublicChat.get(), roomChatModel->IsReceivePublicChat());
    }
}

void InputChatView::OnBtnSystemChat() {
    playClick();
    if (roomChatModel) {
        roomChatModel->IsReceiveSystemChat(!roomChatModel->IsReceiveSystemChat());
        showSwitch(BtnSystemChat.get(), roomChatModel->IsReceiveSystemChat());
    }
}

void InputChatView::OnBtnFreeze() {
    playClick();
    if (roomChatModel) {
        // Changes the model without touching the sprite, which TriggerFreeze draws.
        roomChatModel->IsFreeze(!roomChatModel->IsFreeze());
    }
}

void InputChatView::OnSwatch(std::size_t index) {
    playClick();
    common::ChatStyleControls c;
    c.color = BtnColor.get();
    c.colorPanel = ColorPanel.get();
    for (const auto& swatch : ListBtnColor) {
        c.swatches.push_back(swatch.get());
    }
    const auto code = chat_style::PickSwatch(c, index);
    // No code means the pick gave no colour, so both the view and the model keep the one they had.
    if (!code) {
        return;
    }
    ColorCode = *code;
    if (roomChatModel) {
        roomChatModel->ColorCode(ColorCode);
    }
}

void InputChatView::buildStickers() {
    // Without a chat config the count is 0. The keys have to be built before the list starts,
    // because the row count comes from their number and each row looks its keys up here.
    ListKeySticker = chat_input::StickerKeys(chatConfigItem ? chatConfigItem->StickerCount : 0);
    auto* list = mLoopListView.get();
    if (list == nullptr) {
        return;
    }
    list->init(chat_input::StickerRows(ListKeySticker.size(), mItemCountPerRow),
               [this](ui::ListView& l, int index) { return MakeStickerRow(l, index); });
}

ui::ListItem* InputChatView::MakeStickerRow(ui::ListView& list, int index) {
    return chat_input::MakeStickerRow(list, index, GridStickerPrefab, ListKeySticker,
                                      mItemCountPerRow, AssetBundle.get(),
                                      ImageConfigItem ? ImageConfigItem->BaseUrl.value_or("") : "",
                                      [this](const std::string& key) {
                                          playClick();
                                          SendGift(key);
                                      });
}

// Catches Return while the field is selected. If the same press also ends editing, the frame test
// in ChatSubmit lets one of the two through.
void InputChatView::onUpdate() {
    auto* events = ui::EventSystem::current();
    auto* field = InputFieldText.get();
    if (events == nullptr || field == nullptr || !events->keyDownThisFrame(ui::Key::Return)) {
        return;
    }
    if (events->selected() == &field->gameObject()) {
        ChatSubmit(field->text());
    }
}

void InputChatView::onFixedUpdate() {
    auto* field = InputFieldText.get();
    const bool editing = field != nullptr && field->isFocused();
    // Compares with the last state reported, so the move event goes out once when editing starts
    // and once when it ends rather than on every fixed step.
    if (editing == isViewMoveUp) {
        return;
    }
    isViewMoveUp = editing;
    viewDispatcher().dispatch(RoomChatEvent::ROOM_CHAT_MOVE_UP, editing);
}

}  // namespace quorva::common
