/*
 * Fills the dialog from RoomItem and turns the typed description and key into an edited room or a
 * refusal. Init needs RoomItem set beforehand. OnUpdateRoomClick reads the fields and passes them
 * to Edited, which touches no widget and works from its arguments alone. A refusal ends in
 * ErrorText and raises no event.
 */
#include "common/room_views/bottom/RoomSettingView.h"

#include "common/validation/UserHelper.h"

namespace quorva::common {
namespace {

void show(ui::InputField* field, const std::string& text) {
    if (field != nullptr) {
        field->setText(text);
    }
}

// Characters, not bytes: continuation bytes of UTF-8 do not count.
std::size_t characters(const std::string& text) {
    std::size_t n = 0;
    for (const char c : text) {
        // The two bytes of an accented e, 0xC3 and 0xA9, count once: 0xA9 masked with 0xC0 gives
        // 0x80, the mark of a continuation byte.
        n += (static_cast<unsigned char>(c) & 0xC0U) != 0x80U ? 1 : 0;
    }
    return n;
}

std::string textOf(const ui::InputField* field) {
    return field != nullptr ? field->text() : std::string();
}

}  // namespace

void RoomSettingView::Init() {
    if (auto* b = UpdateButton.get()) {
        b->setNavigation(ui::NavigationMode::None);
        b->onClick.replace([this] { OnUpdateRoomClick(); });
    }
    for (auto* b : {CancelButton.get(), CloseButton.get(), BackgroundButton.get()}) {
        if (b != nullptr) {
            b->setNavigation(ui::NavigationMode::None);
            b->onClick.replace([this] { OnCancelClick(); });
        }
    }
    const protocol::RoomItem& room = RoomItem;
    show(RoomNameInputField.get(), room.Name.value_or(""));
    show(RoomDescriptionInputField.get(), room.Description.value_or(""));
    show(RoomKeyInputField.get(), room.Key.value_or(""));
    if (auto* error = ErrorText.get()) {
        error->setText("");
    }
}

RoomSettingView::Edit RoomSettingView::Edited(const protocol::RoomItem& current,
                                              const std::string& description,
                                              const std::string& key) {
    // The description goes through the room-name check; the name itself is carried over unchecked
    // because this dialog does not change it.
    if (description.empty() || !UserHelper::ValidateRoomName(description)) {
        return {std::nullopt, std::string(DESCRIPTION_ERROR)};
    }
    // Starts from an empty room, so only name, description, key and privacy are carried to the
    // receiver.
    protocol::RoomItem edited;
    edited.Name = current.Name;
    edited.Description = description;
    // The length rule is for a key the owner typed; the room's own key, left
    // as it is, passes whatever its length.
    if (key == current.Key.value_or("")) {
        // Taken from the room and not from the field, so an absent key stays absent instead of
        // becoming an empty string.
        edited.Key = current.Key;
        edited.IsPrivate = current.IsPrivate;
        return {std::move(edited), {}};
    }
    const std::size_t length = characters(key);
    // Lengths 3 to 15 pass, while 2 and 16 are refused. Length 0 passes too, and the privacy flag
    // below then becomes false.
    if ((length >= 1 && length <= 2) || length >= 16) {
        return {std::nullopt, std::string(KEY_ERROR)};
    }
    edited.Key = key;
    edited.IsPrivate = !key.empty();
    return {std::move(edited), {}};
}

void RoomSettingView::OnUpdateRoomClick() {
    auto* error = ErrorText.get();
    if (error != nullptr) {
        error->setText("");
    }
    Edit edit =
        Edited(RoomItem, textOf(RoomDescriptionInputField.get()), textOf(RoomKeyInputField.get()));
    if (!edit.room) {
        if (error != nullptr) {
            error->setText(edit.error);
        }
        return;
    }
    viewDispatcher().dispatch(UPDATE_ROOM_EVENT, *edit.room);
}

void RoomSettingView::OnCancelClick() {
    viewDispatcher().dispatch(CANCEL_ROOM_EVENT);
}

}  // namespace quorva::common
