/*
 * Turns one room into the marked-up texts of a list row and reports taps on that row through a
 * callback. SetData stores the room, writes the texts built by the static helpers, then sets the
 * lock, background and tap state. onStart wires the button once, and its handler reads the stored
 * room at the moment of the tap, so a row that was filled again reports the room it shows now.
 */
#include "lobby/roomlist/MobileRoomListCellView.h"

#include <algorithm>
#include <cctype>

#include "common/format/MoneyHelper.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RichText.h"

namespace quorva::lobby {
namespace {

// A missing text becomes an empty string, so callers can join the result without a check.
std::string escaped(const json::Text& text) {
    return ui::escapeRichText(text.value_or(""));
}

std::string lower(std::string text) {
    // std::tolower is undefined for negative values, so each byte is passed as unsigned char.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string darkBlue(const std::string& text) {
    return "<color=darkblue>" + text + "</color>";
}

void write(const engine::Ref<ui::Text>& text, const std::string& value) {
    if (auto* t = text.get()) {
        t->setText(value);
    }
}

}  // namespace

std::string MobileRoomListCellView::NameText(const protocol::RoomItem& room) {
    std::string name = "<b>" + escaped(room.Name) + "</b>";
    if (room.Description && !room.Description->empty()) {
        name += " - <i><size=30>" + escaped(room.Description) + "</size></i>";
    }
    const std::string owner = room.OwnerName.value_or("");
    // The comparison ignores case: this one owner name is left off the row however it is
    // capitalised.
    if (!owner.empty() && lower(owner) != "derede") {
        name += " - <i><size=30>" + ui::escapeRichText(owner) + "</size></i>";
    }
    return room.IsPersistence ? darkBlue(name) : name;
}

std::string MobileRoomListCellView::BlindText(const protocol::RoomItem& room) {
    // A WithdrawMax of 0 is written as the word Max instead of an amount.
    const std::string max =
        room.WithdrawMax == 0 ? std::string("Max")
                              : common::MoneyHelper::ConvertMoneyWithoutSpaceUnit(room.WithdrawMax);
    const std::string blind = "<i>" +
                              common::MoneyHelper::ConvertMoneyWithoutSpaceUnit(room.WithdrawMin) +
                              "-" + max + "</i>";
    return room.IsPersistence ? darkBlue(blind) : blind;
}

std::string MobileRoomListCellView::LimitText(const protocol::RoomItem& room) {
    const std::string limit =
        "<i>" + std::to_string(room.UserCount) + "/" + std::to_string(room.UserMax) + "</i>";
    return room.IsPersistence ? darkBlue(limit) : limit;
}

bool MobileRoomListCellView::IsFull(const protocol::RoomItem& room) {
    // 5 of 5 is full, and so is 0 of 0.
    return room.UserCount >= room.UserMax;
}

void MobileRoomListCellView::SetData(const protocol::RoomItem& room, int index) {
    if (!Lock) {
        if (auto* found = gameObject().findDescendant("Lock")) {
            Lock = found;
        }
    }
    _roomItem = room;
    write(RoomName, NameText(room));
    write(RoomBlind, BlindText(room));
    write(RoomLimit, LimitText(room));
    // Set for both values, because a row filled again would otherwise keep the lock of its
    // previous room.
    if (auto* lock = Lock.get()) {
        lock->setActive(room.IsPrivate);
    }
    if (auto* background = image.get()) {
        background->setColor(index % 2 != 0 ? ui::Color::white() : LIGHT_BLUE);
    }
    const bool full = IsFull(room);
    if (auto* b = button.get()) {
        b->setInteractable(!full);
    }
    // A full room reads faded: it cannot be tapped.
    for (const auto& text : {RoomName, RoomBlind, RoomLimit}) {
        if (auto* t = text.get()) {
            t->setAlpha(full ? 0.45F : 1.0F);
        }
    }
}

void MobileRoomListCellView::CellRoom_OnClick(const protocol::RoomItem& room) {
    // Calling an empty std::function throws, so a tap without a listener is dropped here.
    if (cellRoomClicked) {
        cellRoomClicked(room);
    }
}

void MobileRoomListCellView::onStart() {
    auto* b = button.get();
    // While the button is missing the flag stays false, so a later call can still wire it.
    if (b == nullptr || wired_.done) {
        return;
    }
    wired_.done = true;
    b->onClick.add([this] { CellRoom_OnClick(_roomItem); });
}

}  // namespace quorva::lobby
