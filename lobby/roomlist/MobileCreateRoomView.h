#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "common/context/MediatedView.h"
#include "common/models/SoundModel.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "protocol/shared/ServerCodes.h"
#include "protocol/shared/UserItem.h"

namespace quorva::lobby {

// The phone create-room form ("CreateRoomPrefab"): name, description, key,
// level; sends the filled room, and for operators closes a room or all rooms
// of a game. The game is the listed rooms' or the one chosen in DdListGame;
// without either nothing is sent.
class MobileCreateRoomView final : public common::CloneableView<MobileCreateRoomView> {
  public:
    static constexpr std::string_view CLICK_CLOSE_EVENT = "click_close_event";
    static constexpr std::string_view EVENT_CLICK_CREATEROOM = "event_click_createRoom";
    static constexpr std::string_view EVENT_CLICK_CLOSEROOM = "event_click_closeroom";
    static constexpr std::string_view EVENT_CLICK_CLOSEALLROOM = "event_click_closeallroom";
    static constexpr std::string_view NO_GAME = "Choose a game for the room first.";

    MobileCreateRoomView();
    MobileCreateRoomView(const MobileCreateRoomView& other) = default;

    void init();
    void UpdateView();
    void ShowError(const std::optional<std::string>& description);
    void CreaterRoom();
    static bool ValidateString(std::string_view infoStr);
    void ChooseGame(int index);
    void ChooseLevelGame(int index);
    void CancelPopup();
    void ResetInfoView();
    void CloseRoom();
    void EventCloseRoom();
    void EventCloseAllRoom();
    // Shows or hides the two operator actions.
    void ShowOperatorActions(bool on);

    engine::Ref<ui::InputField> TxtRoomName;
    engine::Ref<ui::InputField> TxtDescription;
    engine::Ref<ui::InputField> TxtPassword;
    engine::Ref<ui::Dropdown> DdListGame;
    engine::Ref<ui::Dropdown> DdListLevel;
    engine::Ref<ui::Text> ErrorText;
    engine::Ref<ui::Button> BtnCreateRoom;
    engine::Ref<ui::Button> BtnCancel;
    engine::Ref<ui::Button> BtnClose;
    engine::Ref<ui::Button> BtnCloseRoom;
    engine::Ref<ui::Button> BtnCloseAllRoom;
    // The game of the new room; 0 (Subserver) while none is known.
    std::int32_t Gametype = 0;
    std::shared_ptr<common::ISoundModel> soundModel;
    protocol::RoomItem _data;
    std::map<int, protocol::ServerTypeCode> _listIdGame;
    int _indexId = -1;
    int _LevelGame = -1;

  private:
    void play(std::string_view sound);
    std::int32_t chosenGame() const;
    void wire();
    // Whether this object's controls are wired; a copy wires its own.
    struct Wired {
        bool done = false;
        Wired() = default;
        Wired(const Wired&) {}
        Wired& operator=(const Wired&) { return *this; }
    };
    Wired wired_;
};

}  // namespace quorva::lobby
