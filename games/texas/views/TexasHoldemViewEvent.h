/*
 * Ties each dispatcher string to the type of data that travels with it, so both ends can be held
 * to the same payload. A key with no type is a bare signal: its listener takes no argument and has
 * to find what it needs elsewhere. A typed key hands its listener that value. The string is what
 * joins the two ends, so code that listens by raw name must use the value and not the constant's
 * name.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "games/texas/models/ManagerPlayerModel.h"
#include "games/texas/views/TexasHoldemParam.h"
#include "games/texas/views/records/BetViewData.h"
#include "games/texas/views/records/BigCardData.h"
#include "games/texas/views/records/DealCardData.h"
#include "games/texas/views/records/PlayerActionNameData.h"
#include "games/texas/views/records/ShowButtonActionData.h"
#include "games/texas/views/records/UpdateMoneyData.h"
#include "games/texas/views/records/WinCardData.h"
#include "games/texas/views/records/WinChipData.h"
#include "platform/ioc/EventKey.h"
#include "protocol/shared/BankItem.h"

namespace quorva::games::texas {

// The names on a Texas room's dispatcher between its handlers and its table
// screens, each with its payload. Thirteen values differ from their names
// ("event_caculating" as the server and the screens spell it).
struct TexasHoldemViewEvent {
    // The text says "Updata" where the constant says "Update", so a search for one spelling misses
    // the other, and both ends have to keep this text.
    static constexpr ioc::Key<> View_UpdateCenterCardInTable{"View_UpdataCenterCardInTable"};
    static constexpr ioc::Key<std::string> View_Player_SitDown{"View_Player_SitDown"};
    static constexpr ioc::Key<std::string> View_Player_StandUp{"View_Player_StandUp"};
    static constexpr ioc::Key<UpdateMoneyData> View_Player_UpdateMoney{"View_Player_UpdateMoney"};
    static constexpr ioc::Key<> View_CloseRoom{"View_CloseRoom"};
    // Passes a pointer, so the handler sees the model as it stands when it reads it, not a copy
    // taken at sending.
    static constexpr ioc::Key<PlayerModelPtr> View_ShowPlayer{"View_ShowPlayer"};
    // The values are boxed, so the key's type guards only the dictionary. Each std::any has to be
    // read back as exactly the type that was stored: an int32 boxed by the sender fails a cast to
    // int64.
    static constexpr ioc::Key<TexasHoldemParamMap> View_Player_SetRole{"View_Player_SetRole"};
    static constexpr ioc::Key<std::int32_t> View_GameState{"View_GameState"};
    static constexpr ioc::Key<> View_ShowStartButton{"View_ShowStartButton"};
    static constexpr ioc::Key<> View_HideStartButton{"View_HideStartButton"};
    static constexpr ioc::Key<> View_Player_TimeTurn{"View_Player_TimeTurn"};
    static constexpr ioc::Key<PlayerActionNameData> View_Player_SetAction{"View_Player_SetAction"};
    static constexpr ioc::Key<> View_Player_ResetAction{"View_Player_ResetAction"};
    static constexpr ioc::Key<> View_AllPlayer_ResetAction{"View_AllPlayer_ResetAction"};
    static constexpr ioc::Key<> View_AllPlayer_StandUp{"View_AllPlayer_StandUp"};
    static constexpr ioc::Key<std::int32_t> View_AllPlayer_Roll{"View_AllPlayer_Roll"};
    // Carries 64-bit numbers, while View_Card_Center_NoEffect carries 32-bit ones, so the two
    // payloads are different types although both are lists.
    static constexpr ioc::Key<std::vector<std::int64_t>> View_Chip_Center_NoEffect{
        "View_Chip_Center_NoEffect"};
    static constexpr ioc::Key<PlayerModelPtr> View_Chip_Player_NoEffect{
        "View_Chip_Player_NoEffect"};
    static constexpr ioc::Key<BetViewData> View_Chip_Bet{"View_Chip_Bet"};
    static constexpr ioc::Key<WinChipData> View_Chip_Win{"View_Chip_Win"};
    static constexpr ioc::Key<std::vector<std::int32_t>> View_Card_Center_NoEffect{
        "View_Card_Center_NoEffect"};
    // The text is "View_ShowAllPlayerCard", so a listener by raw name has to use that and not the
    // constant's name.
    static constexpr ioc::Key<> View_Card_AllPlayer{"View_ShowAllPlayerCard"};
    // The list type fixes no length, so a handler that reads positions 0, 1 and 2 has to check
    // that three numbers came. The keys for 4 and 5 carry a single number each.
    static constexpr ioc::Key<std::vector<std::int32_t>> View_Card_Center_123{
        "View_Card_Center_123"};
    static constexpr ioc::Key<std::int32_t> View_Card_Center_4{"View_Card_Center_4"};
    static constexpr ioc::Key<std::int32_t> View_Card_Center_5{"View_Card_Center_5"};
    static constexpr ioc::Key<BigCardData> View_Card_Big{"View_Card_Big"};
    static constexpr ioc::Key<DealCardData> View_Card_Deal{"View_Card_Deal"};
    static constexpr ioc::Key<WinCardData> View_Card_Win{"View_Card_Win"};
    static constexpr ioc::Key<std::int32_t> View_Card_Mini{"View_Card_Mini"};
    static constexpr ioc::Key<std::int32_t> View_Card_RankCard{"View_Card_RankCard"};
    static constexpr ioc::Key<> View_UpdateTable_NoEffect{"View_UpdateTable_NoEffect"};
    static constexpr ioc::Key<> View_UpdatePlayerInBoard_NoEffect{
        "View_UpdatePlayerInBoard_NoEffect"};
    static constexpr ioc::Key<> Request_UserItem{"Request_UserItem"};
    // The odd spelling is in the name and the text alike. Changing the text at a raw-name end
    // alone would cut the link without a compile error.
    static constexpr ioc::Key<> Request_TaxasInfo{"Request_TaxasInfo"};
    static constexpr ioc::Key<> Request_SitDown{"Request_SitDown"};
    static constexpr ioc::Key<> Request_StartGame{"Request_StartGame"};
    static constexpr ioc::Key<> Request_Bet{"Request_Bet"};
    static constexpr ioc::Key<> Request_StandUp{"Request_StandUp"};
    static constexpr ioc::Key<> Request_BuyIn{"Request_BuyIn"};
    static constexpr ioc::Key<> Response_RoomInfo{"Response_RoomInfo"};
    static constexpr ioc::Key<> Response_TexasHoldemStatus{"Response_TexasHoldemStatus"};
    static constexpr ioc::Key<> Response_BuyIn{"Response_BuyIn"};
    static constexpr ioc::Key<> Response_SitDown{"Response_SitDown"};
    static constexpr ioc::Key<> Response_Bet_Error{"Response_Bet_Error"};
    static constexpr ioc::Key<> View_Clear_Card{"View_Clear_Card"};
    static constexpr ioc::Key<> View_Clear_Chip{"View_Clear_Chip"};
    static constexpr ioc::Key<> View_Reset_Player{"View_Reset_Player"};
    static constexpr ioc::Key<TexasHoldemParamMap> View_Raise_Update{"View_Raise_Update"};
    // Carries a number although View_Player_TimeTurn carries nothing, so one handler signature
    // does not fit both.
    static constexpr ioc::Key<std::int32_t> View_Player_EndTimeTurn{"View_Player_EndTimeTurn"};
    static constexpr ioc::Key<std::vector<std::int64_t>> View_Chip_Gather{"View_Chip_Gather"};
    // The constant says "Me" but its text says "Player". The next key also differs from its text,
    // so look both up by value when tracing a raw name.
    static constexpr ioc::Key<std::int64_t> View_Me_UpdateBalance{"View_Player_UpdateBalance"};
    static constexpr ioc::Key<std::int64_t> View_Me_MoneyOnTable{"View_Me_UpdateChipPotInTable"};
    static constexpr ioc::Key<> View_Me_StandUp{"View_Me_StandUp"};
    static constexpr ioc::Key<ShowButtonActionData> View_Me_ShowButtonAction{
        "View_Me_ShowButtonAction"};
    static constexpr ioc::Key<> View_Me_HideButtonAction{"View_Me_HideButtonAction"};
    static constexpr ioc::Key<> View_Me_ShowToggleAuto{"View_Me_ShowToggleAuto"};
    static constexpr ioc::Key<> View_Me_HideToggleAuto{"View_Me_HideToggleAuto"};
    static constexpr ioc::Key<> View_Me_ProcessAuto{"View_Me_ProcessAuto"};
    static constexpr ioc::Key<> View_Me_HideButtonStandUp{"View_Me_HideButtonStandUp"};
    static constexpr ioc::Key<> View_Me_ShowButtonStandUp{"View_Me_ShowButtonStandUp"};
    // From this key to the last the text is lower case, and string comparison is case-sensitive,
    // so the constant's name never matches.
    static constexpr ioc::Key<protocol::BankItem> TEXAS_SHOW_BUYIN_POPUP_VIEW{
        "texas_show_buyin_popup_view"};
    static constexpr ioc::Key<> Event_Start_Game{"event_start_game"};
    static constexpr ioc::Key<> Event_Flip_Card{"event_flip_card"};
    static constexpr ioc::Key<> Event_Calculating{"event_caculating"};
    static constexpr ioc::Key<> Event_Update_Min_Bet{"event_update_min_bet"};
    static constexpr ioc::Key<> Event_Step_Info{"event_step_info"};
    // Comes without data. The mediators of the player panel and of the peek react by reading the
    // table model, so the model has to hold the new state before this is dispatched.
    static constexpr ioc::Key<> Event_Game_Info{"event_game_info"};
    // Distinct from Response_TexasHoldemStatus, whose text is another string: a listener on one
    // does not hear the other.
    static constexpr ioc::Key<> Response_Status{"response_status"};
    static constexpr ioc::Key<bool> View_Me_Show_Cover_Bottom{"view_me_show_cover_bottom"};
};

}  // namespace quorva::games::texas
