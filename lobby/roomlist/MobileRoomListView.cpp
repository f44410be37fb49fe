/*
 * Runs the full room list: level tabs, sortable rows and a create-room form. Init wires the
 * controls, loads the rooms of the first level into RoomList and calls UpdateView, which builds
 * the tabs and reloads the scroller. The scroller then pulls its rows from RoomList through
 * cellCount, cellSize and cellView, so code that changes RoomList must reload it afterwards. Taps
 * leave as events on the view's own dispatcher, and the form is checked here before its room is
 * sent.
 */
#include "lobby/roomlist/MobileRoomListView.h"

#include <algorithm>
#include <locale>

#include "common/validation/UserHelper.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/log/Log.h"
#include "protocol/shared/ServerCodes.h"

namespace quorva::lobby {
namespace {

using protocol::RoomItem;
using protocol::ServerTypeCode;

void write(const engine::Ref<ui::Text>& text, const std::string& value) {
    if (auto* t = text.get()) {
        t->setText(value);
    }
}

void show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (auto* o = object.get()) {
        o->setActive(on);
    }
}

void look(ui::Button* button, const ui::SpritePtr& sprite) {
    // Callers pass the result of get() directly, so a missing button has to be accepted here.
    if (button == nullptr) {
        return;
    }
    if (auto* image = button->gameObject().getComponent<ui::Image>()) {
        image->setSprite(sprite);
    }
}

std::string textOf(const engine::Ref<ui::InputField>& field) {
    return field ? field->text() : std::string();
}

std::size_t codePoints(const std::string& text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        // UTF-8 continuation bytes have the form 10xxxxxx and are skipped. An e with an acute
        // accent is the bytes C3 A9: C3 counts, A9 masked with C0 gives 80 and does not, so the
        // letter counts once.
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

bool collatedLess(const json::Text& a, const json::Text& b) {
    // Names are ordered by the global C++ locale, and a missing name sorts as an empty one.
    const auto& collate = std::use_facet<std::collate<char>>(std::locale());
    const std::string& x = a ? *a : std::string();
    const std::string& y = b ? *b : std::string();
    return collate.compare(x.data(), x.data() + x.size(), y.data(), y.data() + y.size()) < 0;
}

json::DateTime::Time createdOf(const RoomItem& room) {
    // A room without a creation time gets that of a default-built DateTime, so that two rooms can
    // always be compared.
    return room.Created ? room.Created->utc() : json::DateTime().utc();
}

}  // namespace

void MobileRoomListView::SortRooms(std::vector<RoomItem>& rooms, SortKey key, bool descending) {
    const auto keyed = [key](const RoomItem& a, const RoomItem& b) {
        switch (key) {
            case SortKey::Name:
                return collatedLess(a.Name, b.Name);
            case SortKey::Blind:
                return a.WithdrawMax < b.WithdrawMax;
            case SortKey::Limit:
                return a.UserCount < b.UserCount;
        }
        return false;
    };
    std::stable_sort(rooms.begin(), rooms.end(), [&](const RoomItem& a, const RoomItem& b) {
        // For rooms with 3 users created at 10:00, 3 users created at 11:00 and 1 user, ascending
        // gives 1, 3 (11:00), 3 (10:00) and descending gives 3 (11:00), 3 (10:00), 1.
        if (key == SortKey::Limit && a.UserCount == b.UserCount) {
            return createdOf(a) > createdOf(b);  // later first, whichever the direction
        }
        // Descending swaps the arguments instead of negating the result. Negation would call equal
        // rooms less than each other, which std::stable_sort does not allow; swapped, equal rooms
        // keep their order.
        return descending ? keyed(b, a) : keyed(a, b);
    });
}

std::string MobileRoomListView::TabText(std::int32_t level, std::int32_t gameType) {
    // Level 4 is special for Dice only; in another game it reads Level 4.
    if (level == 4 && gameType == static_cast<std::int32_t>(ServerTypeCode::Dice)) {
        return "<color=Yellow>Tour</color>";
    }
    return "Level " + std::to_string(level);
}

std::string MobileRoomListView::GameName(std::int32_t gameType) {
    return protocol::codeText(static_cast<ServerTypeCode>(gameType));
}

void MobileRoomListView::click() {
    if (soundModel) {
        soundModel->Play(std::string(common::SoundModel::SOUND_CLICK), false, 0);
    }
}

void MobileRoomListView::reload() {
    if (auto* scroller = myScroller.get()) {
        scroller->reload(0);
    }
}

// Call once per view, after RoomListModel and RoomLevels are set. The close, refresh and form
// handlers are added without removing earlier ones, so a second call would make each tap fire
// twice.
void MobileRoomListView::Init() {
    isSortByName = true;
    isSortByBlind = false;
    isSortByLimit = false;
    for (const auto& b : {BtnBG, BtnClose}) {
        if (auto* button = b.get()) {
            button->onClick.add([this] { OnCloseClick(); });
        }
    }
    if (auto* refresh = BtnRefresh.get()) {
        refresh->onClick.add([this] { OnRefreshClick(); });
    }
    const std::int32_t gameType = RoomListModel ? RoomListModel->GetGameType() : -1;
    if (auto* create = BtnCreateRoom.get()) {
        // Creating a room is offered for video chat only; for other games the button is hidden and
        // left unwired.
        const bool videoChat = gameType == static_cast<std::int32_t>(ServerTypeCode::VideoChat);
        create->gameObject().setActive(videoChat);
        if (videoChat) {
            create->onClick.add([this] { OnClickCreateRoom(); });
        }
    }
    if (auto* cancel = BtnCancel.get()) {
        cancel->onClick.add([this] { OnClickCreateRoomCancel(); });
    }
    if (auto* send = BtnCreate.get()) {
        send->onClick.add([this] { OnClickCreate(); });
    }
    if (auto* level = DdListLevel.get()) {
        level->onValueChanged.add([this](int index) { ChooseLevelGame(index); });
    }
    const std::pair<engine::Ref<ui::Button>*, void (MobileRoomListView::*)()> sorts[] = {
        {&BtnName, &MobileRoomListView::SortByName},
        {&BtnLimit, &MobileRoomListView::SortByLimit},
        {&BtnBlind, &MobileRoomListView::SortByBlind},
    };
    for (const auto& [ref, sort] : sorts) {
        if (auto* button = ref->get()) {
            button->onClick.removeAll();
            // A structured binding cannot be captured by name in C++17, hence the copy in the
            // capture.
            button->onClick.add([this, sort = sort] { (this->*sort)(); });
        }
    }
    if (RoomListModel) {
        for (const auto& room : RoomListModel->RoomList()) {
            log::info("Room Name:: " + room.Name.value_or("") +
                      "   RoomID:: " + room.RoomID.value_or(""));
        }
    }
    log::info("Room Name:: Done");
    if (auto* scroller = myScroller.get()) {
        // Set before UpdateView, whose reload makes the scroller ask this view for its rows.
        scroller->setDataSource(this);
    }
    RoomList.clear();
    if (!RoomLevels.empty() && RoomListModel) {
        // The first level matches the first tab, which UpdateView marks as selected.
        RoomList = RoomListModel->GetRoomListByLevel(RoomLevels.front());
    }
    UpdateView();
    // The row and tab prefabs are only templates. They are hidden here, and their copies are
    // switched on in cellView and AddTabLevel.
    if (auto* row = roomListCellViewPrefab.get()) {
        row->gameObject().setActive(false);
    }
    if (auto* tab = TabLevelPrefab.get()) {
        tab->gameObject().setActive(false);
    }
}

// Rebuilds the title and tabs from RoomList and RoomLevels without fetching rooms. With an empty
// RoomList it only shows the no-room label, and the title, type and tabs stay as they were.
void MobileRoomListView::UpdateView() {
    show(Label_NoRoomFound, true);
    if (RoomList.empty()) {
        return;
    }
    show(Label_NoRoomFound, false);
    // Must come before the tabs are built, because AddTabLevel passes type to TabText.
    type = RoomList.front().RoomType;
    write(TxtGameName, GameName(type));
    // The old tab objects are destroyed first; clearing the list alone would leave them on screen
    // beside the new ones.
    for (auto& tab : TabLevelList) {
        if (auto* t = tab.get(); t != nullptr && scene() != nullptr) {
            scene()->destroy(t->gameObject());
        }
    }
    TabLevelList.clear();
    for (const auto level : RoomLevels) {
        AddTabLevel(level);
    }
    selectTab(TabLevelList.empty() ? nullptr : TabLevelList.front().get());
    if (auto* scroller = myScroller.get(); scroller != nullptr && scroller->isActiveAndEnabled()) {
        scroller->reload(0);
    }
}

// Lightens every tab before darkening the selected one, so at most one is dark. Null leaves them
// all light.
void MobileRoomListView::selectTab(ui::Button* selected) {
    for (auto& tab : TabLevelList) {
        look(tab.get(), TabLight);
    }
    look(selected, TabDark);
}

void MobileRoomListView::AddTabLevel(std::int32_t level) {
    auto* prefab = TabLevelPrefab.get();
    if (prefab == nullptr || scene() == nullptr) {
        return;
    }
    auto& copy = scene()->instantiate(prefab->gameObject(), prefab->gameObject().parent());
    // The copy gets a neutral position and scale under the prefab's parent.
    copy.setLocalPosition({0, 0, 0});
    copy.setLocalScale({1, 1, 1});
    copy.setActive(true);
    auto* tab = copy.getComponent<ui::Button>();
    if (tab == nullptr) {
        return;
    }
    TabLevelList.emplace_back(tab);
    if (auto* label = copy.getComponentInChildren<ui::Text>(true)) {
        label->setText(TabText(level, type));
    }
    // The handler keeps the level by value and the button it belongs to. It replaces RoomList
    // before the reload, so the scroller reads the new level's rows.
    tab->onClick.add([this, level, tab] {
        click();
        if (RoomListModel) {
            RoomList = RoomListModel->GetRoomListByLevel(level);
        }
        reload();
        selectTab(tab);
    });
}

void MobileRoomListView::sortBy(SortKey key, bool& toggle, engine::Ref<ui::Button>& pressed) {
    // Read before the reset below, since toggle refers to one of the three flags being cleared.
    // Init sets the name flag, so the first press on Name finds true, sorts descending and leaves
    // it false; the next sorts ascending. A first press on Blind finds false and sorts ascending.
    const bool wasSet = toggle;
    isSortByName = isSortByBlind = isSortByLimit = false;
    toggle = !wasSet;
    SortRooms(RoomList, key, wasSet);
    for (auto* b : {BtnName.get(), BtnBlind.get(), BtnLimit.get()}) {
        look(b, b == pressed.get() ? ButtonDark : ButtonLight);
    }
    reload();
}

void MobileRoomListView::SortByName() {
    sortBy(SortKey::Name, isSortByName, BtnName);
}
void MobileRoomListView::SortByBlind() {
    sortBy(SortKey::Blind, isSortByBlind, BtnBlind);
}
void MobileRoomListView::SortByLimit() {
    sortBy(SortKey::Limit, isSortByLimit, BtnLimit);
}

void MobileRoomListView::OnClickCreateRoom() {
    // Nothing changes while the form is already open.
    if (CreateRoomObject && CreateRoomObject->activeSelf()) {
        return;
    }
    show(RoomListObject, false);
    show(CreateRoomObject, true);
}

void MobileRoomListView::OnClickCreateRoomCancel() {
    show(CreateRoomObject, false);
    show(RoomListObject, true);
}

void MobileRoomListView::OnClickRoomList() {
    if (RoomListObject && RoomListObject->activeSelf()) {
        return;
    }
    show(RoomListObject, true);
    show(CreateRoomObject, false);
    UpdateView();
    look(BtnRoomList.get(), ButtonLight);
    look(BtnCreateRoom.get(), ButtonDark);
}

void MobileRoomListView::ChooseLevelGame(int index) {
    // The drop-down counts from 0 and levels from 1, so index 0 is level 1.
    levelGame = index + 1;
}

// Checks name, description and key in that order and stops at the first failure with its message,
// so an event is sent only when all three pass.
void MobileRoomListView::OnClickCreate() {
    write(ErrorText, "");
    const std::string name = textOf(TxtRoomName);
    const std::string description = textOf(TxtDescription);
    const std::string key = textOf(TxtPassword);
    if (!common::UserHelper::ValidateRoomName(name)) {
        write(ErrorText, "Room Name Required 3-15 Characters, letters A-Z, numbers 0-9, and _ ");
        return;
    }
    if (description.empty() || !common::UserHelper::ValidateRoomName(description)) {
        write(ErrorText,
              "Room Description Required 3-15 Characters, letters A-Z, numbers 0-9, and _ ");
        return;
    }
    // The key is optional, and its length is counted in characters, not bytes: three accented
    // letters take six bytes in UTF-8 but count as 3 and pass.
    if (!key.empty() && (codePoints(key) < 3 || codePoints(key) > 15)) {
        write(ErrorText, "Room Key Required have 3-15 charaters");
        return;
    }
    RoomItem room;
    room.Name = name;
    room.Description = description;
    room.RoomType = type;
    room.IsPersistence = false;
    room.Key = key;
    // A room is private exactly when a key was entered.
    room.IsPrivate = !key.empty();
    // The level the drop-down shows.
    room.Level = DdListLevel ? DdListLevel->value() + 1 : 1;
    viewDispatcher().dispatch(EVENT_CLICK_CREATEROOM, room);
}

void MobileRoomListView::OnCloseClick() {
    click();
    viewDispatcher().dispatch(CLICK_CLOSE_EVENT);
}

void MobileRoomListView::OnRefreshClick() {
    click();
    viewDispatcher().dispatch(CLICK_REFRESH_EVENT);
}

void MobileRoomListView::CellRoomClicked(const RoomItem& room) {
    click();
    viewDispatcher().dispatch(CLICK_JOIN_EVENT, room);
}

void MobileRoomListView::ShowError(const std::string& text) {
    // Uses the same line as the form checks, so a new attempt to create a room clears this
    // message.
    write(ErrorText, text);
}

int MobileRoomListView::cellCount(ui::Scroller&) {
    return static_cast<int>(RoomList.size());
}

float MobileRoomListView::cellSize(ui::Scroller&, int) {
    return ROW_SIZE;
}

ui::ScrollerCell* MobileRoomListView::cellView(ui::Scroller& scroller, int dataIndex,
                                               std::int64_t) {
    auto* prefab = roomListCellViewPrefab.get();
    // The lower bound is tested too, because a negative index would become a huge one in the cast
    // to size_t below.
    if (prefab == nullptr || dataIndex < 0 || dataIndex >= static_cast<int>(RoomList.size())) {
        return nullptr;
    }
    ui::ScrollerCell* cell = scroller.getCell(prefab->gameObject());
    if (cell == nullptr) {
        return nullptr;
    }
    cell->gameObject().setActive(true);
    if (auto* row = cell->gameObject().getComponent<MobileRoomListCellView>()) {
        row->SetData(RoomList[static_cast<std::size_t>(dataIndex)], dataIndex);
        // Assigned, not added, so filling the same cell again replaces the callback and a tap is
        // reported once.
        row->cellRoomClicked = [this](const RoomItem& room) { CellRoomClicked(room); };
    }
    return cell;
}

}  // namespace quorva::lobby
