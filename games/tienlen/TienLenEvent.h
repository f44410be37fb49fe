/*
 * Gives handlers, commands and screens a shared vocabulary, so that they can signal each other
 * without holding references. The template argument of a key is the type of the data sent with it,
 * and Key<> stands for an event without data. Two of the names lead to commands bound in
 * TienLenContext: init_game starts the replay of the table, and tienlen_can_not_move_error is
 * passed on as tienlen_can_not_move.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "games/tienlen/rules/TienLenCard.h"
#include "platform/ioc/EventKey.h"
#include "protocol/tienlen/TienLenMessages.h"

namespace quorva::games::tienlen {

// Every event name of a Tien Len table, on the room context's dispatcher.
// Handlers update the models first, then dispatch; screens read the models.
struct TienLenEvent {
    struct Events {
        static constexpr ioc::Key<protocol::tienlen::TienLenSitDown> TIENLEN_SIT_DOWN{
            "tienlen_sit_down"};
        static constexpr ioc::Key<protocol::tienlen::TienLenStepInfo> TIENLEN_STEP_INFO{
            "tienlen_step_info"};
        static constexpr ioc::Key<protocol::tienlen::TienLenFlipCardInfo> TIENLEN_FLIP_CARD_INFO{
            "tienlen_flip_card_info"};
        static constexpr ioc::Key<protocol::tienlen::TienLenPrivateCardInfo>
            TIENLEN_PRIVATE_CARDS_INFO{"tienlen_private_cards_info"};
        // The seat index.
        static constexpr ioc::Key<std::int32_t> TIENLEN_UPDATE_PLAYER{"tienlen_update_player"};
        // Takes no seat index, unlike TIENLEN_UPDATE_PLAYER; the replay uses it to refresh the
        // seats in one go.
        static constexpr ioc::Key<> TIENLEN_UPDATE_PLAYERS{"tienlen_update_players"};
        static constexpr ioc::Key<protocol::tienlen::TienLenMoneyStreamingInfo>
            TIENLEN_MONEY_STREAMING{"tienlen_money_streaming"};
        static constexpr ioc::Key<protocol::tienlen::TienLenStartGame> TIENLEN_START_GAME{
            "tienlen_start_game"};
        static constexpr ioc::Key<protocol::tienlen::TienLenBuyin> TIENLEN_BUYIN{"tienlen_buyin"};
        static constexpr ioc::Key<protocol::tienlen::TienLenWin> TIENLEN_WININFO{"tienlen_wininfo"};
        // The forced card from its event; the init command sends it without data.
        static constexpr ioc::Key<protocol::tienlen::TienLenForceCard> TIENLEN_FORCE_CARD{
            "tienlen_force_card"};
        // Shares its string with TIENLEN_FORCE_CARD but has no data type, so whoever listens to
        // that name has to cope with an event that carries no card.
        static constexpr ioc::Key<> TIENLEN_FORCE_CARD_REPLAY{"tienlen_force_card"};
        static constexpr ioc::Key<> TIENLEN_HOLD_CREDIT_INFO{"tienlen_hold_credit_info"};
        static constexpr ioc::Key<> TIENLEN_DEAL_CARD{"tienlen_deal_card"};
        // Sent by TienLenCantMoveErrorCommand after the server has refused a move.
        static constexpr ioc::Key<> TIENLEN_CAN_NOT_MOVE{"tienlen_can_not_move"};
        // The table state.
        static constexpr ioc::Key<std::int32_t> TIENLEN_GAME_STATE_CHANGED{
            "tienlen_game_state_changed"};
        // Opens the gate in the game model, so a table should send it only once its listeners are
        // in place; what is replayed earlier would not reach them.
        static constexpr ioc::Key<> TIENLEN_INIT_GAME{"init_game"};
        static constexpr ioc::Key<> ENABLE_START_BUTTON{"enable_start_button"};
        static constexpr ioc::Key<> CREATE_OTHER_INFO{"create_other_info"};
        // Replayed in both the Deal and the Play state.
        static constexpr ioc::Key<> CREATE_OWN_CARDS{"create_own_cards"};
        static constexpr ioc::Key<CardList> PUT_SELECTED_CARDS{"put_selected_cards"};
        // The latest card ids.
        static constexpr ioc::Key<protocol::tienlen::CardIds> CREATE_CURRENT_PLAYING_CARDS{
            "create_current_playing_cards"};
        // The number is the table state: the replay passes GameState() here.
        static constexpr ioc::Key<std::int32_t> UPDATE_BUTTONS_STATE{"update_button_state"};
        static constexpr ioc::Key<> UPDATE_CURRENT_PLAYING_USER{"update_current_playing_user"};
        // Replayed in every state, straight after the state change.
        static constexpr ioc::Key<> AUTOSIT_IF_NEED{"autosit_if_need"};
        static constexpr ioc::Key<> ROTATE{"rotate"};
        static constexpr ioc::Key<> UPDATE_MESSAGE{"UPDATE_MESSAGE"};
    };
    struct ViewEvents {
        static constexpr ioc::Key<> TIENLEN_SELECTED_CARD_VIEW{"tienlen_select_card_view"};
    };
    struct ErrorEvent {
        static constexpr ioc::Key<> TIENLEN_CAN_NOT_MOVE_ERROR{"tienlen_can_not_move_error"};
    };
};

}  // namespace quorva::games::tienlen
