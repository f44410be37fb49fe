#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "common/plays/PlayStep.h"

namespace quorva::common::play {

// The users module's pop-up of a player (the same template name as the
// lobby's own profile).
constexpr std::string_view kUsersPopUp = "UserInfoPrefab";

// The parts one after the other.
std::vector<PlayStep> Steps(std::initializer_list<std::vector<PlayStep>> parts);

// The next message box of the main context, closed.
std::vector<PlayStep> CloseNextMessage();

// The lobby's game-type cell at `index` (0 to 3), tapped.
PlayStep GameTile(int index);

// The layout switcher from the layout button on `screen`, scrolled to its end
// when `scrolled`, the cell at `cell` chosen: once the switcher has gone and
// the room has changed its view.
std::vector<PlayStep> SwitchLayout(std::string_view screen, std::string_view cell,
                                   bool scrolled = false);

// The buy-in dialog, once up, bought with its default amount.
std::vector<PlayStep> BuyIn();

// Global chat from the top bar, `line` sent; the own line and another
// player's answer back.
std::vector<PlayStep> SendGlobalChatLine(std::string_view line);

// With --platform browser: the browser lobby's tile `tile` (0 Tien Len, 1 Texas
// hold'em) once the bank screen, which opens with the lobby there, is closed;
// then the desktop room list it opens.
std::vector<PlayStep> BrowserRoomList(int tile);

// The desktop room list's first room, joined: its table.
std::vector<PlayStep> BrowserFirstRoom();

// The given first steps; then global chat, a sticker sent and answered, the
// answering player's profile from the line's avatar (the users module's pop-up,
// which opens over it, closed); then the given last steps.
std::vector<PlayStep> SenderProfile(std::vector<PlayStep> first, std::vector<PlayStep> then);

}  // namespace quorva::common::play
