/*
 * Registers three scripted plays with the client setup. Each has a name, a description and an
 * ordered list of steps; the first two spell out their clicks and waits, the third takes them from
 * the shared BrowserRoomList.
 */
#include "lobby/plays/LobbyPlays.h"

#include "common/context/ClientSetup.h"
#include "common/plays/SharedSteps.h"

namespace quorva::lobby {

void InstallLobbyPlays(common::ClientSetup& setup) {
    using namespace common::play;
    setup.addPlay(
        {"roomlist",
         "the game-type screen: tap Tien Len, its rooms arrive in two parts",
         {Click("RoomTypeListPrefab", "List/Content/MobileRoomTypeCellPrefab2/Tile/Button"),
          AwaitEvent("state_show_room_list"), AwaitGone("WaitingPrefab")}});
    // The order matters: the first list must be gone before the second tile is tapped, and the
    // waiting screen gone before a click inside a list.
    setup.addPlay({"rooms",
                   "Tien Len's level tiles, back, then Dice's full list sorted by players",
                   {GameTile(0), Await("RoomListPrefab"), AwaitGone("WaitingPrefab"),
                    Click("RoomListPrefab", "Panel/BtnClose"), AwaitGone("RoomListPrefab"),
                    GameTile(2), Await("RoomListPrefab_Ex"), AwaitGone("WaitingPrefab"),
                    Click("RoomListPrefab_Ex", "Panel/RoomListObject/SortBar/BtnLimit")}});
    setup.addPlay(
        {"browser-lobby",
         "with --platform browser: the browser lobby's Tien Len tile opens the desktop room list",
         BrowserRoomList(0)});
}

}  // namespace quorva::lobby
