/*
 * Fetches the state of the table and rebuilds the local models from the reply. Execute decodes
 * both parts first; then apply() fills the table and extras, seat() fills the players, and events
 * hand the pot and cards to the views. The held seat, gifts, jackpot and screens follow. Setting
 * InitComplete ends the run, and TexasEventHandler reads that flag to decide whether a gated event
 * may pass.
 */
#include "games/texas/handlers/TexasHoldemStatusHandler.h"

#include <algorithm>

#include "common/context/EventNames.h"
#include "common/views/ViewModel.h"
#include "games/texas/handlers/TexasSeats.h"
#include "games/texas/views/TexasHoldemViewEvent.h"

namespace quorva::games::texas {
namespace {

using protocol::texas::TexasParameterKey;
using protocol::texas::TexasTableState;

constexpr std::string_view kName = "TexasHoldemStatusHandler";

// True for every state but these three, so a state number the enum does not name counts as a
// running hand too.
bool handRuns(std::int32_t state) {
    return state != static_cast<std::int32_t>(TexasTableState::Waiting) &&
           state != static_cast<std::int32_t>(TexasTableState::ReadyToStart) &&
           state != static_cast<std::int32_t>(TexasTableState::ShowDown);
}

}  // namespace

// The models fetched with tryGet may be null and are checked before use, here or in the seats
// helpers. Those fetched with get are dereferenced without a check.
void TexasHoldemStatusHandler::inject(ioc::Injector& injector) {
    TexasHandler::inject(injector);
    UserModel = injector.tryGet<common::IMainUserModel>();
    PlayersModel = injector.get<IManagerPlayerModel>();
    TableModel = injector.get<ITexasHoldemTableModel>();
    texasExtensionModel = injector.get<ITexasExtensionModel>();
    iViewModel = injector.tryGet<common::IViewModel>();
    roomUserListModel = injector.tryGet<common::IRoomUserListModel>();
    texasProgressiveModel = injector.get<ITexasProgressiveModel>();
}

void TexasHoldemStatusHandler::Execute() {
    const auto* reply = response();
    if (reply == nullptr) {
        // The request goes out only when the call carries neither a reply nor a server event; an
        // event ends here without effect.
        if (serverEvent() == nullptr) {
            log::info("TexasHoldemStatusHandler::Request");
            send(
                texasRequest(static_cast<std::uint8_t>(protocol::texas::TexasOperationCode::Status),
                             Kind::RoomType, true)
                    .build());
        }
        return;
    }
    log::info("-TexasHoldemStatusHandler::OnHandleMessage:: DebugMessage::" + debugMessage(*reply) +
              " ReturnCode::" + std::to_string(reply->ReturnCode()));
    if (!ok(*reply)) {
        return;
    }
    const auto status =
        payload<protocol::texas::TexasHoldemStatus>(*reply, TexasParameterKey::Status, kName);
    // The jackpot is decoded only if the status was, so the single check below covers both parts.
    // It stands before the first model change, which keeps a bad jackpot from leaving a
    // half-rebuilt table.
    const auto jackpot = status ? payload<protocol::texas::TexasProgressiveItem>(
                                      *reply, TexasParameterKey::ProgressiveItem, kName)
                                : std::nullopt;
    if (!jackpot) {
        return;
    }
    apply(*status);
    seat(*status);
    // Outside a running hand neither event is raised. Within one, a missing pot or card list is
    // sent as an empty list, so the views are still told.
    if (handRuns(status->TableState)) {
        dispatcher().dispatch(TexasHoldemViewEvent::View_Chip_Center_NoEffect,
                              status->ChipPot.value_or(std::vector<std::int64_t>{}));
        dispatcher().dispatch(TexasHoldemViewEvent::View_Card_Center_NoEffect,
                              status->CenterCards.value_or(std::vector<std::int32_t>{}));
    }
    sitHeldSeat(*status);
    dispatcher().dispatch(TexasHoldemViewEvent::Response_TexasHoldemStatus);
    appendGifts(*status);
    texasProgressiveModel->UpdateProgressiveItem(*jackpot);
    for (const auto name :
         {common::GameViewModel::VipGiftPrefab, common::GameViewModel::MobileRoomBottom,
          common::GameViewModel::MobileRoomLeave}) {
        addScreen(name);
    }
    // Gated events are dropped while this flag is false. Setting it earlier would let an event
    // work on seats or extras that are not filled yet.
    TableModel->InitComplete(true);
}

void TexasHoldemStatusHandler::apply(const protocol::texas::TexasHoldemStatus& s) {
    auto& table = *TableModel;
    table.TableState(s.TableState);
    table.DealerIndex(s.DealerIndex);
    table.BigBlindIndex(s.BigBlindIndex);
    table.BigBlindValue(s.BigBlindValue);
    table.SmallBlindIndex(s.SmallBlindIndex);
    table.RolesOnServer(false);  // shown as they stand: the status resets the numbering
    // The status carries only the big blind, so the small one is derived as half of it: 100 gives
    // 50.
    table.SmallBlindValue(s.BigBlindValue / 2);
    table.CenterCards(s.CenterCards);
    table.ChipPots(s.ChipPot);
    auto& extras = *texasExtensionModel;
    extras.ListAlreadyPeekCard(s.OwnAlreadyPeekCard.value_or(std::vector<std::string>{}));
    extras.OwnShieldCard(s.OwnShieldCard);
    // The flag is only raised here; a value of 0 stores the card but leaves IsActiveShield as it
    // was.
    if (s.OwnShieldCard > 0) {
        extras.IsActiveShield(true);
    }
}

// Builds the new seat list aside and hands it to the model in one step at the end. The place in
// the server's list is the seat number, on the server and the client side alike, which goes with
// the offset of 0 set here.
void TexasHoldemStatusHandler::seat(const protocol::texas::TexasHoldemStatus& s) {
    auto& players = *PlayersModel;
    players.RemainTime(s.TimeRemain);
    players.CurrentPlayer(s.CurrentPlaying.value_or(""));
    players.DifPosServer(0);
    PlayerDictionary seated;
    const std::string me = seats::ownKey(UserModel.get());
    const auto& list =
        s.Players.value_or(std::vector<std::optional<protocol::texas::PlayerItem>>{});
    // Entries past the last seat are cut off: with nine seats, a list of 11 gives a count of 9 and
    // a warning.
    const auto count = std::min<std::size_t>(list.size(), seats::kCount);
    if (list.size() > count) {
        log::warning("TexasHoldemStatusHandler:: ignored the players beyond nine seats");
    }
    for (std::size_t i = 0; i < count; ++i) {
        // An empty entry is a free seat. It is skipped but still counted, so a player at entry 3
        // keeps position 3 even if entry 1 is empty.
        if (!list[i]) {
            continue;
        }
        const auto& item = *list[i];
        auto model = seats::fromItem(item, roomUserListModel.get());
        model->RemainTime(0);
        model->PosOnServer(static_cast<std::int32_t>(i));
        model->PosOnClient(static_cast<std::int32_t>(i));
        model->IsOnGame(item.isOnGame);
        model->StayGifts(item.StayGifts.value_or(GiftList{}));
        model->ThinkingTime(item.ThinkingTime);
        // An empty own key matches nobody; without that test, a player sent without a key would be
        // taken for the own seat. Only the own seat gets cards and sets the raise slider, with its
        // credit as the upper end.
        if (!me.empty() && model->UserKey() == me) {
            if (auto cards = seats::pair(s.OwnCards)) {
                model->Cards(*cards);
            }
            TableModel->UpdateRaiseSliderMin(s.MinBet, item.Credit);
            TableModel->RaiseSliderMax(item.Credit);
        }
        const std::string key = model->UserKey();
        // Keys stay unique: a repeated key replaces the earlier record in its place, so the later
        // entry wins. Players without a key share the empty one, and only the last of them
        // remains.
        auto held = std::find_if(seated.begin(), seated.end(),
                                 [&](const auto& entry) { return entry.first == key; });
        if (held != seated.end()) {
            held->second = std::move(model);
        } else {
            seated.emplace_back(key, std::move(model));
        }
    }
    // The snapshot's bets are this street's; the size of its last raise is
    // not told, so the next raise is held to the big blind's step.
    std::int64_t streetBet = 0;
    // The highest bet of any seat is the street's bet: 50, 100 and 0 give 100, and an empty table
    // gives 0.
    for (const auto& [key, model] : seated) {
        streetBet = std::max(streetBet, model->CurrentBet());
    }
    TableModel->StreetBet(streetBet);
    TableModel->LastRaise(0);
    players.DicPlayers(std::move(seated));
}

// The held seat is found by user name, not by key as in seat(). Without an own name nothing is
// sent, so an empty name cannot match an empty entry.
void TexasHoldemStatusHandler::sitHeldSeat(const protocol::texas::TexasHoldemStatus& s) {
    const std::string name = seats::ownName(UserModel.get());
    if (name.empty() || !s.HoldSlotUserName) {
        return;
    }
    const auto& held = *s.HoldSlotUserName;
    const auto count = std::min<std::size_t>(held.size(), seats::kCount);
    for (std::size_t i = 0; i < count; ++i) {
        // The first match wins and its place is the seat asked for: the own name at entry 2 gives
        // Index 2. The event carries a TexasSitDown, the type TexasHoldemSitHandler reads its
        // request from.
        if (held[i] && *held[i] == name) {
            protocol::texas::SitDownInfo info;
            info.IsSitDown = true;
            info.Index = static_cast<std::int32_t>(i);
            protocol::texas::TexasSitDown sit;
            sit.sisDownInfo = info;
            dispatcher().dispatch(ioc::keyOf(protocol::texas::TexasOperationCode::Sit),
                                  std::any(sit));
            return;
        }
    }
}

void TexasHoldemStatusHandler::appendGifts(const protocol::texas::TexasHoldemStatus& s) {
    if (!s.GiftList) {
        return;
    }
    auto& extras = *texasExtensionModel;
    // These are copies; the gifts are added to what the lists already hold, and the results are
    // set back after the loop.
    auto quick = extras.QuickGiftList();
    auto stay = extras.StayGiftList();
    auto vip = extras.VipGiftList();
    using protocol::texas::GiftType;
    for (const auto& gift : *s.GiftList) {
        switch (gift.GiftType) {
            case GiftType::Quick:
                quick.push_back(gift);
                break;
            case GiftType::Stay:
                stay.push_back(gift);
                break;
            case GiftType::VipOnly:
                vip.push_back(gift);
                break;
            default:
                break;
        }
    }
    extras.QuickGiftList(std::move(quick));
    extras.StayGiftList(std::move(stay));
    extras.VipGiftList(std::move(vip));
}

void TexasHoldemStatusHandler::addScreen(std::string_view name) {
    // A missing view model and a name the view does not know both end as null; that screen is
    // skipped and the caller goes on with the next.
    protocol::PrefabItem* item = iViewModel ? iViewModel->PrefabItem(std::string(name)) : nullptr;
    if (item == nullptr) {
        log::warning("TexasHoldemStatusHandler:: the active view has no " + std::string(name));
        return;
    }
    dispatcher().dispatch(common::PrefabEvent::ADD_ITEM, *item);
}

}  // namespace quorva::games::texas
