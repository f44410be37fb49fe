/*
 * Registers scripted walks through the friends window with the client setup, each under a name and
 * with a flat list of steps. Three helpers nest so that a play states only what is its own:
 * OpenFriends puts the opening steps before those it is given, and FriendsWindow and SearchUsers
 * pass their own steps and the caller's through it. Steps act on what the earlier ones left on the
 * screen, so their order matters: a window is awaited before anything in it is clicked, and an
 * event before the step that needs its data.
 */
#include "social/plays/SocialPlays.h"

#include "common/context/ClientSetup.h"
#include "common/plays/SharedSteps.h"
#include "common/views/ViewModel.h"

namespace quorva::social {

using namespace common::play;

namespace {

// The friends window from the lobby's friends button once the gift's message
// box is closed (the first request has made the button blink); then the given
// steps.
std::vector<PlayStep> OpenFriends(std::vector<PlayStep> then) {
    // Three lists are joined in this order: the message box, the opening of the window, the
    // caller's steps. The button comes second because the box has to be closed first.
    return Steps(
        {CloseNextMessage(), {Click("FriendButtonPrefab", "Button"), Await("FriendPrefab")}, then});
}

// The friends window, its Pending tab; a request arriving while it is open
// blinks that tab. Then the given steps.
std::vector<PlayStep> FriendsWindow(std::vector<PlayStep> then) {
    // The tab is clicked inside FriendPrefab, so these steps must come after OpenFriends has
    // awaited that window. An empty `then` is fine: FriendsWindow({}) ends with the wait for the
    // tab's event.
    return OpenFriends(Steps({{Click("FriendPrefab", "Panel/ListPanel/Tabs/BtnPending"),
                               AwaitEvent("TAB_PENDING_NOTI_EVENT")},
                              then}));
}

// The friends window, a search for the local server's sample text, its first
// page with the first result's card; then the given steps.
constexpr std::string_view kResults = "SearchUserDetailPrefab";
// A path inside kResults. The button sits in the list's scrolled content, so the plays scroll to
// the end before they click it.
constexpr std::string_view kLoadMore = "Results/List/Content/LoadMore";
std::vector<PlayStep> SearchUsers(std::vector<PlayStep> then) {
    using G = common::GameViewModel;
    // The wait for WaitingPrefab to go comes last, so the caller's steps can click in the results
    // at once. The results window is awaited before the list's event.
    return OpenFriends(
        Steps({{Click("FriendPrefab", "Panel/Header/SearchUserPlace/BtnSearchNormal"),
                Type("FriendPrefab", "Panel/Header/SearchUserPlace/SearchField", "pla"),
                Click("FriendPrefab", "Panel/Header/SearchUserPlace/SearchButton"), Await(kResults),
                AwaitEvent("SEARCH_USER_LIST_UPDATE"), AwaitGone(G::WaitingPrefab)},
               then}));
}

}  // namespace

void InstallSocialPlays(common::ClientSetup& setup) {
    using G = common::GameViewModel;
    // It has no click and opens no window: the one step waits for an event the module must raise
    // by itself.
    setup.addPlay({"friends-core",
                   "the friends module's list and the server's friend events, nothing drawn",
                   {AwaitEvent("UPDATE_FRIEND_ITEM")}});
    setup.addPlay({"friends",
                   "the friends button opens the window; the Pending tab with its requests",
                   FriendsWindow({})});
    // Denying takes two clicks, since DenyAll only opens a confirmation and BtnOk there goes
    // through with it. The success event is awaited before the waiting screen's end.
    setup.addPlay(
        {"friends-deny-all",
         "the friends window's Pending tab: deny all, confirmed, the tab empties of requests",
         FriendsWindow({Click("FriendPrefab", "Panel/ListPanel/TitleBar/DenyAll"),
                        Await("FriendConfirmPrefab"), Click("FriendConfirmPrefab", "Panel/BtnOk"),
                        AwaitEvent("state_deny_all_friend_request_success"),
                        AwaitGone("WaitingPrefab")})});
    // CHAT_LIST_ADD is awaited twice after each private send, once for the line itself and once
    // for the reply, which makes four for the text and the sticker. CHAT_LIST_ADD_RANGE comes once
    // per page read. The line that starts with "!" is the public one, so GLOBALCHAT_UPDATE is
    // awaited instead.
    setup.addPlay(
        {"friend-chat",
         "a friend's private chat from the list: two pages read, a line and a sticker sent, the "
         "replies shown; a public line",
         OpenFriends(
             {Click("FriendPrefab", "Panel/ListPanel/List/Content/FriendItem[0]"),
              Await("FriendChatPrefab"), AwaitEvent("CHAT_LIST_ADD_RANGE"),
              Click("FriendChatPrefab", "Lines/Content/Load_More"),
              AwaitEvent("CHAT_LIST_ADD_RANGE"),
              Type("FriendChatPrefab", "InputBar/mSubmitInputField", "On my way <emoticon-1_02>"),
              Click("FriendChatPrefab", "InputBar/BtnSend"), AwaitEvent("CHAT_LIST_ADD"),
              AwaitEvent("CHAT_LIST_ADD"), Click("FriendChatPrefab", "InputBar/BtnEmoticon"),
              Click("FriendChatPrefab", "IconPanel/Grid/Content/GridStickerPrefab[0]/Sticker1"),
              AwaitEvent("CHAT_LIST_ADD"), AwaitEvent("CHAT_LIST_ADD"),
              Type("FriendChatPrefab", "InputBar/mSubmitInputField", "!Anyone for a round?"),
              Click("FriendChatPrefab", "InputBar/BtnSend"), AwaitEvent("GLOBALCHAT_UPDATE")})});
    // The control bar comes up with the chat, so it is awaited after the click on the friend and
    // before its own button is used.
    setup.addPlay({"friend-card",
                   "a friend's chat from the list, then the friend's card from the control bar",
                   OpenFriends({Click("FriendPrefab", "Panel/ListPanel/List/Content/FriendItem[0]"),
                                Await("FriendControlBarPrefab"),
                                Click("FriendControlBarPrefab", "Buttons/BtnDetail"),
                                Await("FriendDetailPrefab")})});
    // The list has the same path on every tab used here. After the Pending tab is chosen
    // FriendItem[0] is a request, while in friend-chat it is a friend.
    setup.addPlay(
        {"friend-accept",
         "the friends window's Pending tab: a request's card, accepted; the new friend's chat",
         FriendsWindow({Click("FriendPrefab", "Panel/ListPanel/List/Content/FriendItem[0]"),
                        Await("FriendDetailPrefab"),
                        Click("FriendDetailPrefab", "Relation/Buttons/BtnAccept"),
                        AwaitEvent("state_accept_friend_request_success"),
                        Await("FriendChatPrefab")})});
    // The chat has to finish loading before BtnWhere is clicked, hence the first wait for the
    // waiting screen to go. The second one, at the end, belongs to entering the room.
    setup.addPlay(
        {"friend-follow",
         "a friend's chat from the list, then the control bar's follow: the friend's dice room",
         OpenFriends({// Mira, then Lena, who sits in a dice room.
                      Click("FriendPrefab", "Panel/ListPanel/List/Content/FriendItem[1]"),
                      Await("FriendControlBarPrefab"), AwaitEvent("state_get_message_list_success"),
                      AwaitGone(G::WaitingPrefab),
                      Click("FriendControlBarPrefab", "Buttons/BtnWhere"),
                      AwaitGone("FriendPrefab"), Await(G::GamePrefab), Await(G::MobileRoomLeave),
                      AwaitGone(G::WaitingPrefab)})});
    // Each further page is one round of scroll, click, event and the waiting screen's end. Two
    // rounds are run, then a last scroll shows the end of the longer list before a user is picked.
    setup.addPlay(
        {"user-search",
         "the friends window's search: the sample text, the next pages loaded, a found user's "
         "card beside the results",
         SearchUsers({ScrollEnd(kResults, "Results/List"), Click(kResults, kLoadMore),
                      AwaitEvent("SEARCH_USER_LIST_LOAD_MORE_DATA"), AwaitGone(G::WaitingPrefab),
                      ScrollEnd(kResults, "Results/List"), Click(kResults, kLoadMore),
                      AwaitEvent("SEARCH_USER_LIST_LOAD_MORE_DATA"), AwaitGone(G::WaitingPrefab),
                      ScrollEnd(kResults, "Results/List"),
                      Click(kResults, "Results/List/Content/UserItem[1]"),
                      AwaitEvent("Friend_User_Info")})});
    // Sending the request closes the results, so the online search has to await kResults anew. The
    // text typed in SearchUsers is not typed again. BtnPrivateChat is clicked without choosing a
    // row first, because a search's first page already comes with the first result's card.
    setup.addPlay(
        {"user-search-friends",
         "the search: a friend request to a found player, an online search, a found friend's "
         "chat from the card",
         SearchUsers({Click(kResults, "Results/List/Content/UserItem[1]"),
                      Click(kResults, "Card/Relation/Buttons/BtnFriendRequest"),
                      AwaitEvent("state_send_friend_request_success"), AwaitGone(kResults),
                      AwaitGone(G::WaitingPrefab),
                      Click("FriendPrefab", "Panel/Header/SearchUserPlace/BtnSearchOnline"),
                      Await(kResults), AwaitEvent("SEARCH_USER_LIST_UPDATE"),
                      AwaitGone(G::WaitingPrefab),
                      Click(kResults, "Card/Relation/Buttons/BtnPrivateChat"),
                      Await("FriendChatPrefab")})});
}

}  // namespace quorva::social
