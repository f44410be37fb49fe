/*
 * Builds reusable runs of play steps as plain data; nothing is clicked or awaited while they are
 * built. Steps joins lists, and the other functions return fragments that a play combines with its
 * own. Order matters within a fragment: most actions are followed by a wait for the screen or
 * event they lead to, so that later steps find what they need. Steps hold only views of their
 * texts, so any text a caller passes in must outlive the play.
 */
#include "common/plays/SharedSteps.h"

#include <array>

#include "common/crosscontext/MainScreenNames.h"
#include "common/views/ViewModel.h"

namespace quorva::common::play {

using F = MainScreenNames;

// Copies the steps, because the elements of an initializer list are const. An empty part adds
// nothing, which SwitchLayout relies on for its optional scroll.
std::vector<PlayStep> Steps(std::initializer_list<std::vector<PlayStep>> parts) {
    std::vector<PlayStep> out;
    for (const auto& part : parts) {
        out.insert(out.end(), part.begin(), part.end());
    }
    return out;
}

std::vector<PlayStep> CloseNextMessage() {
    return {AwaitEvent("main_message"), Click(F::MessagePrefab, "Box/Panel/CloseButton")};
}

// An index outside 0 to 3 makes at() throw; a negative one becomes a huge unsigned number in the
// cast and throws too.
PlayStep GameTile(int index) {
    static constexpr std::array<std::string_view, 4> cells{
        "List/Content/MobileRoomTypeCellPrefab2[0]/Tile/Button",
        "List/Content/MobileRoomTypeCellPrefab2[1]/Tile/Button",
        "List/Content/MobileRoomTypeCellPrefab2[2]/Tile/Button",
        "List/Content/MobileRoomTypeCellPrefab2[3]/Tile/Button",
    };
    return Click("RoomTypeListPrefab", cells.at(static_cast<std::size_t>(index)));
}

// Gives five steps, or six when `scrolled`, the extra one falling between the switcher opening and
// the cell being clicked. `screen` and `cell` are not copied.
std::vector<PlayStep> SwitchLayout(std::string_view screen, std::string_view cell, bool scrolled) {
    using G = GameViewModel;
    return Steps({{Click(screen, "BtnChangeView"), Await(G::GameViewSwitcherPrefab)},
                  scrolled
                      ? std::vector<PlayStep>{ScrollEnd(G::GameViewSwitcherPrefab, "Panel/List")}
                      : std::vector<PlayStep>{},
                  {Click(G::GameViewSwitcherPrefab, cell), AwaitGone(G::GameViewSwitcherPrefab),
                   AwaitEvent("change_view")}});
}

// Starts with a wait, so it can follow directly on whatever step makes the dialog open.
std::vector<PlayStep> BuyIn() {
    using G = GameViewModel;
    return {Await(G::BuyInPrefab), Click(G::BuyInPrefab, "Panel/BuyButton"),
            AwaitGone(G::BuyInPrefab)};
}

// The two equal waits at the end are deliberate: one update is for the line sent, the other for
// the answer. With a single wait the run would go on before the answer is in.
std::vector<PlayStep> SendGlobalChatLine(std::string_view line) {
    return {Click(F::TopBarPrefab, "TopBar/BtnGlobalChat"),
            Await(F::GlobalChatPrefab),
            Type(F::GlobalChatPrefab, "Panel/InputBar/mSubmitInputField", line),
            Click(F::GlobalChatPrefab, "Panel/InputBar/BtnSend"),
            AwaitEvent("GLOBALCHAT_UPDATE"),
            AwaitEvent("GLOBALCHAT_UPDATE")};
}

// `tile` must be 0 or 1, otherwise at() throws. The bank screen is awaited and closed before the
// tile is clicked, and the last wait lets the waiting screen go, so BrowserFirstRoom can follow at
// once.
std::vector<PlayStep> BrowserRoomList(int tile) {
    static constexpr std::array<std::string_view, 2> tiles{
        "TaskBar/Center/Rows/Row[0]/Tile[0]/Picture",
        "TaskBar/Center/Rows/Row[0]/Tile[1]/Picture",
    };
    return {
        Await(F::TaskBarPrefab), AwaitEvent("room_type_update"),
        Await("BankPrefab"),     Click("BankPrefab", "Panel/BtnClose"),
        AwaitGone("BankPrefab"), Click(F::TaskBarPrefab, tiles.at(static_cast<std::size_t>(tile))),
        Await("RoomListPrefab"), AwaitGone("WaitingPrefab")};
}

// Does not wait for the room list itself, so it has to come after steps that leave the list up,
// such as BrowserRoomList.
std::vector<PlayStep> BrowserFirstRoom() {
    return {Click("RoomListPrefab", "Panel/Scroll/Content/RoomRow[0]"),
            AwaitEvent("room_forward_join"), AwaitGone("RoomListPrefab"),
            Await(GameViewModel::GamePrefab)};
}

// Both updates must be in before the avatar click, because the clicked line is the other player's
// answer. Only the users pop-up is closed, so `then` begins with no step having closed the profile
// screen or the global chat.
std::vector<PlayStep> SenderProfile(std::vector<PlayStep> first, std::vector<PlayStep> then) {
    return Steps(
        {std::move(first),
         {
             Click(F::TopBarPrefab, "TopBar/BtnGlobalChat"),
             Await(F::GlobalChatPrefab),
             Click(F::GlobalChatPrefab, "Panel/InputBar/BtnEmoticon"),
             Click(F::GlobalChatPrefab,
                   "Panel/IconPanel/Grid/Content/GridStickerPrefab[0]/Sticker2"),
             AwaitEvent("GLOBALCHAT_UPDATE"),
             AwaitEvent("GLOBALCHAT_UPDATE"),
             Click(F::GlobalChatPrefab, "Panel/Lines/Content/ChatPrefab_Another[0]/Avatar"),
             Await(F::OtherProfilePrefab),
             Await(kUsersPopUp),
             Click(kUsersPopUp, "Panel/closeButton"),
             AwaitGone(kUsersPopUp),
         },
         std::move(then)});
}

}  // namespace quorva::common::play
