/*
 * Runs the phone form: it checks the typed fields, builds a room in _data and raises it as an
 * event for the mediator to send. The game comes from Gametype when that is set, otherwise from
 * the drop-down index, and UpdateView fits the caption and level options to Gametype. Set Gametype
 * and soundModel before init, which wires the controls and calls UpdateView. Missing widgets are
 * tolerated throughout.
 */
#include "lobby/roomlist/MobileCreateRoomView.h"

#include "common/validation/Pattern.h"
#include "platform/engine/GameObject.h"
#include "protocol/shared/ServerCodes.h"

namespace quorva::lobby {
namespace {

using protocol::ServerTypeCode;

void write(const engine::Ref<ui::Text>& text, const std::string& value) {
    if (auto* t = text.get()) {
        t->setText(value);
    }
}

// A missing field reads as empty. For the password this means an open room, while for the name it
// fails the check.
std::string textOf(const engine::Ref<ui::InputField>& field) {
    return field ? field->text() : std::string();
}

void clear(const engine::Ref<ui::InputField>& field) {
    if (auto* f = field.get()) {
        f->setText("");
    }
}

bool isGame(std::int32_t type) {
    return type > 0;
}

}  // namespace

// Maps the index in the game drop-down to a server type, so the options in the template must stand
// in this same order.
MobileCreateRoomView::MobileCreateRoomView()
    : _listIdGame{{0, ServerTypeCode::Dice},
                  {1, ServerTypeCode::Sicbo},
                  {2, ServerTypeCode::TienLen},
                  {3, ServerTypeCode::TexasHoldem}} {}

void MobileCreateRoomView::wire() {
    // init may run more than once; without this flag every further run would add a second set of
    // handlers, and one click would create two rooms.
    if (wired_.done) {
        return;
    }
    wired_.done = true;
    if (auto* b = BtnCreateRoom.get()) {
        b->onClick.add([this] { CreaterRoom(); });
    }
    if (auto* b = BtnCancel.get()) {
        b->onClick.add([this] { CancelPopup(); });
    }
    if (auto* d = DdListGame.get()) {
        d->onValueChanged.add([this](int index) { ChooseGame(index); });
    }
    if (auto* d = DdListLevel.get()) {
        d->onValueChanged.add([this](int index) { ChooseLevelGame(index); });
    }
}

void MobileCreateRoomView::play(std::string_view sound) {
    if (soundModel) {
        soundModel->Play(std::string(sound), false, 0);
    }
}

void MobileCreateRoomView::init() {
    wire();
    if (auto* level = DdListLevel.get()) {
        // Set without notifying, so the reset does not run ChooseLevelGame as if the user had
        // picked a level.
        level->setValueWithoutNotify(0);
    }
    UpdateView();
}

void MobileCreateRoomView::UpdateView() {
    auto* game = DdListGame.get();
    if (game != nullptr && isGame(Gametype)) {
        // The caption names the form's game, not an option.
        if (auto* caption = game->gameObject().getComponentInChildren<ui::Text>(true)) {
            caption->setText(protocol::codeText(static_cast<ServerTypeCode>(Gametype)));
        }
    }
    auto* level = DdListLevel.get();
    if (level == nullptr) {
        return;
    }
    // Sicbo and Dice have three levels, other games four. Going from Dice to TienLen finds 3
    // options and inserts "Level 4" at index 3; a repeat finds 4 and adds nothing. Going back to
    // Dice removes index 3 again.
    const bool threeLevels = Gametype == static_cast<std::int32_t>(ServerTypeCode::Sicbo) ||
                             Gametype == static_cast<std::int32_t>(ServerTypeCode::Dice);
    if (!threeLevels && level->optionCount() <= 3) {
        level->insertOption(3, "Level 4");
    } else if (threeLevels && level->optionCount() > 3) {
        level->removeOption(3);
    }
}

// Accepts 3 to 30 word characters or spaces: "Room 1" passes, while "ab" is too short and "a-b"
// has a character outside the set. The pattern is static, so it is built once, and any result
// other than Match counts as a refusal.
bool MobileCreateRoomView::ValidateString(std::string_view infoStr) {
    static const common::Pattern rule(R"(^[\w\s]{3,30}$)", common::Pattern::Options::Unicode);
    return rule.match(infoStr) == common::Pattern::Result::Match;
}

// A set Gametype wins over the drop-down. With Gametype 0, index 2 gives TienLen, and an index
// outside the map gives 0, which CreaterRoom refuses with NO_GAME.
std::int32_t MobileCreateRoomView::chosenGame() const {
    if (isGame(Gametype)) {
        return Gametype;
    }
    const auto it = _listIdGame.find(_indexId);
    return it == _listIdGame.end() ? 0 : static_cast<std::int32_t>(it->second);
}

// Stops at the first failed check and shows its message. The name is required; description and
// password may be empty but must follow the same pattern when filled.
void MobileCreateRoomView::CreaterRoom() {
    play(common::SoundModel::SOUND_CLICK);
    const std::string name = textOf(TxtRoomName);
    const std::string description = textOf(TxtDescription);
    const std::string key = textOf(TxtPassword);
    if (!ValidateString(name)) {
        write(ErrorText, "Room Name only have 3-30 charater, no specity charater!");
        return;
    }
    if (!description.empty() && !ValidateString(description)) {
        write(ErrorText, "Desciption only have 3-30 charater, no specity charater!");
        return;
    }
    if (!key.empty() && !ValidateString(key)) {
        write(ErrorText, "Password only have 3-30 charater, no specity charater!");
        return;
    }
    const std::int32_t game = chosenGame();
    if (!isGame(game)) {
        write(ErrorText, std::string(NO_GAME));
        return;
    }
    // _data is written after all checks have passed, so a refused form leaves it as it was. The
    // level is the drop-down index plus one: index 2 becomes level 3, and without a drop-down it
    // is 1.
    _data.Name = name;
    _data.Description = description;
    // The level the drop-down shows.
    _data.Level = DdListLevel ? DdListLevel->value() + 1 : 1;
    _data.RoomType = game;
    _data.Key = key;
    _data.IsPersistence = false;
    // Privacy follows from the password alone: an empty one makes the room open.
    _data.IsPrivate = !key.empty();
    viewDispatcher().dispatch(EVENT_CLICK_CREATEROOM, _data);
}

void MobileCreateRoomView::ChooseGame(int) {
    if (auto* d = DdListGame.get()) {
        _indexId = d->value();
    }
}

void MobileCreateRoomView::ChooseLevelGame(int) {
    if (auto* d = DdListLevel.get()) {
        _LevelGame = d->value() + 1;
    }
}

// Clears the form but leaves it open; CloseRoom is the one that also raises the close event.
void MobileCreateRoomView::CancelPopup() {
    play(common::SoundModel::SOUND_CLICK);
    ResetInfoView();
}

// Empties the typed fields, their copies in _data and the error line. The game choice in Gametype
// and _indexId is kept.
void MobileCreateRoomView::ResetInfoView() {
    if (auto* level = DdListLevel.get()) {
        level->setValueWithoutNotify(0);
    }
    _LevelGame = -1;
    _data.Name = std::string();
    _data.Description = std::string();
    _data.Key = std::string();
    clear(TxtRoomName);
    clear(TxtDescription);
    clear(TxtPassword);
    write(ErrorText, "");
}

void MobileCreateRoomView::CloseRoom() {
    ResetInfoView();
    viewDispatcher().dispatch(CLICK_CLOSE_EVENT);
}

void MobileCreateRoomView::EventCloseRoom() {
    // A room can be closed by its id alone, so without one no event is raised.
    if (_data.RoomID && !_data.RoomID->empty()) {
        viewDispatcher().dispatch(EVENT_CLICK_CLOSEROOM, _data);
    }
}

void MobileCreateRoomView::EventCloseAllRoom() {
    const auto it = _listIdGame.find(_indexId);
    if (it != _listIdGame.end()) {
        // The cast matters: the mediator reads the payload as int32 and would ignore the enum
        // type.
        viewDispatcher().dispatch(EVENT_CLICK_CLOSEALLROOM, static_cast<std::int32_t>(it->second));
    }
}

void MobileCreateRoomView::ShowOperatorActions(bool on) {
    // Hides or shows the buttons through their game objects, skipping a reference that is not set.
    for (const auto& b : {BtnCloseRoom, BtnCloseAllRoom}) {
        if (auto* button = b.get()) {
            button->gameObject().setActive(on);
        }
    }
}

void MobileCreateRoomView::ShowError(const std::optional<std::string>& description) {
    play(common::SoundModel::SOUND_BAO_LOI);
    // No description writes an empty text, which clears an earlier error; the error sound plays
    // either way.
    write(ErrorText, description.value_or(""));
}

}  // namespace quorva::lobby
