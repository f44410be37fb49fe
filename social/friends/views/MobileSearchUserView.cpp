/*
 * Turns typed text into a search request and switches the box between its idle and search looks.
 * The search button, the touch keyboard's done key, Return and the online button all end in
 * OnSearchClick, which cleans and checks the text, raises the cover and dispatches the request.
 * The search model's KeySearch holds the last text sent and is what a repeat is compared with.
 * Leaving goes out as an event from the clear button, and the listener is expected to call
 * ExitSearchMode.
 */
#include "social/friends/views/MobileSearchUserView.h"

#include "common/validation/UserHelper.h"
#include "platform/log/Log.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/OptionalRefs.h"

namespace quorva::social {
namespace {

// Length in UTF-16 units: a four-byte UTF-8 sequence counts two.
std::int32_t utf16Units(std::string_view text) {
    std::int32_t units = 0;
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        // Continuation bytes (10xxxxxx) add nothing, so each character counts at its first byte.
        // C3 A9 counts 1 and F0 9F 98 80 counts 2.
        if ((b & 0xC0) != 0x80) {
            units += b >= 0xF0 ? 2 : 1;
        }
    }
    return units;
}

}  // namespace

// Control characters go first so that blanks behind them are trimmed too: a tab, two blanks, "Ann"
// and a newline become "Ann". Bytes from 0x80 up are kept, which leaves multi-byte characters
// whole.
std::string MobileSearchUserView::CleanSearchText(std::string_view typed) {
    std::string kept;
    for (const char c : typed) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x20 && b != 0x7F) {
            kept.push_back(c);
        }
    }
    const auto from = kept.find_first_not_of(' ');
    if (from == std::string::npos) {
        return {};
    }
    kept = kept.substr(from, kept.find_last_not_of(' ') - from + 1);
    std::size_t characters = 0;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        if ((static_cast<unsigned char>(kept[i]) & 0xC0) == 0x80) {
            continue;  // inside a character
        }
        // Reached at the first byte of the character after the last permitted one, so cutting at i
        // keeps whole characters. The limit counts characters, whereas kMinLength is compared with
        // UTF-16 units.
        if (characters == common::UserHelper::kUsernameMaxLength) {
            kept.resize(i);
            break;
        }
        ++characters;
    }
    return kept;
}

void MobileSearchUserView::playClick() {
    if (auto sound = soundModel.get()) {
        sound->Play(std::string(common::SoundModel::SOUND_CLICK), false, 0);
    }
}

void MobileSearchUserView::showModes(bool on) {
    ui::show(BtnSearchNormal.get(), on);
    ui::show(BtnSearchOnline.get(), on);
}

void MobileSearchUserView::Init() {
    if (auto* b = SearchButton.get()) {
        b->onClick.replace([this] { OnSearchClick(); });
    }
    if (auto* b = ClearButton.get()) {
        b->onClick.replace([this] {
            playClick();
            viewDispatcher().dispatch(EXIT_SEARCH_EVENT);
        });
    }
    if (auto* b = BtnSearchNormal.get()) {
        b->onClick.replace([this] { OnSearchNormal(); });
    }
    if (auto* b = BtnSearchOnline.get()) {
        b->onClick.replace([this] { OnSearchOnline(); });
    }
    if (auto* field = SearchField.get()) {
        field->setNavigation(ui::NavigationMode::None);
        // The touch keyboard's done key; Return is read in onUpdate.
        field->onEndEdit().add([this](const std::string&) {
            auto* f = SearchField.get();
            // An edit that ends with any other keyboard status sends nothing.
            if (f != nullptr && f->entry().keyboardStatus() == ui::KeyboardStatus::Done) {
                OnSearchClick();
            }
        });
    }
    ExitSearchMode();
}

void MobileSearchUserView::onUpdate() {
    auto* events = ui::EventSystem::current();
    auto* field = SearchField.get();
    // Return counts just while this field is the selected object, so the key pressed elsewhere
    // does not start a search.
    if (events == nullptr || field == nullptr || events->selected() != &field->gameObject()) {
        return;
    }
    if (events->keyDownThisFrame(ui::Key::Return) ||
        events->keyDownThisFrame(ui::Key::KeypadEnter)) {
        OnSearchClick();
    }
}

void MobileSearchUserView::OnSearchClick() {
    playClick();
    auto* field = SearchField.get();
    const auto model = SearchUserModel.get();
    if (field == nullptr || !model) {
        return;
    }
    const std::string text = CleanSearchText(field->text());
    // An empty text is let through to the length check, so the player gets the message even when
    // KeySearch is empty too.
    if (!text.empty() && text == model->KeySearch()) {
        return;  // the same search is not sent twice in a row
    }
    if (utf16Units(text) < kMinLength) {
        viewDispatcher().dispatch(SHOW_MESSAGE_EVENT, std::string(kTooShort));
        return;
    }
    // The cover and KeySearch are set before the dispatch: if the machine became ready during it,
    // HideCover would run first and a cover raised afterwards would stay. The stored text also
    // stops a second trigger for the same input.
    ui::show(Cover.get(), true);
    protocol::SearchItem item;
    item.SearchText = text;
    item.Page = 0;
    item.Limit = kLimit;
    model->KeySearch(text);
    viewDispatcher().dispatch(CLICK_SEARCH_EVENT, item);
}

void MobileSearchUserView::OnSearchNormal() {
    playClick();
    showModes(false);
    if (auto* field = SearchField.get()) {
        field->activate();
    }
    ui::show(ClearButton.get(), true);
}

void MobileSearchUserView::OnSearchOnline() {
    playClick();
    showModes(false);
    if (auto* field = SearchField.get()) {
        field->setText(kOnline);
    }
    // "..." passes cleaning unchanged and has exactly the 3 units kMinLength asks for, so the
    // usual path accepts it.
    OnSearchClick();
    ui::show(ClearButton.get(), true);
}

// Also gives the box its starting look, as the last step of Init.
void MobileSearchUserView::ExitSearchMode() {
    playClick();
    showModes(true);
    if (auto* field = SearchField.get()) {
        field->setText("");
    }
    ui::show(ClearButton.get(), false);
    if (auto model = SearchUserModel.get()) {
        model->Clear();
    }
}

void MobileSearchUserView::HideCover() {
    ui::show(Cover.get(), false);
}

}  // namespace quorva::social
