/*
 * Loads a machine's full snapshot and brings the game screens back on top of it. A call without a
 * message runs request, which clears the screens, notes the wanted machine in `road` and asks the
 * server; the reply runs apply. That method decodes the whole snapshot into locals before it
 * touches a model, so a bad reply leaves the models as they were. Refused and malformed replies
 * both end in failed, which falls back to the own machine or leaves the room.
 */
#include "games/slots/handlers/SlotStatusHandler.h"

#include "common/context/EventNames.h"
#include "common/views/ViewModel.h"
#include "games/slots/SlotPrefab.h"
#include "platform/log/Log.h"

namespace quorva::games::slots {

using protocol::slots::SlotKeys;

void SlotStatusHandler::inject(ioc::Injector& injector) {
    SlotHandler::inject(injector);
    SlotStateModel = injector.get<ISlotStateModel>();
    SlotModel = injector.get<ISlotModel>();
    SlotVisibleReelModel = injector.get<ISlotVisibleReelModel>();
    SlotBonusCardModel = injector.get<ISlotBonusCardModel>();
    SlotProgressiveModel = injector.get<ISlotProgressiveModel>();
    SlotLineModel = injector.get<ISlotLineModel>();
    SlotReelModel = injector.get<ISlotReelModel>();
    SlotUserModel = injector.get<ISlotUserModel>();
    gameViewModel = injector.get<common::IViewModel>();
    SlotBonusModel = injector.get<ISlotBonusModel>();
    SlotDoubleDownModel = injector.get<ISlotDoubleDownModel>();
    // May stay null, unlike the models fetched with get; apply checks it before use.
    mainUserModel = injector.tryGet<common::IMainUserModel>();
    road = injector.get<SlotStatusRoad>();
}

void SlotStatusHandler::Execute() {
    if (const auto* reply = response()) {
        apply(*reply);
    } else if (serverEvent() == nullptr) {
        request();
    }
}

void SlotStatusHandler::request() {
    // The overlay stays up until the end of apply, or until leaveRoom takes it down; a fallback
    // request from failed keeps it showing.
    showWaiting();
    for (std::string_view screen :
         {common::GameViewModel::GamePrefab, SlotPrefab::BonusPrefab, SlotPrefab::BonusCardPrefab,
          SlotPrefab::BonusEndPrefab, SlotPrefab::DoubleDownPrefab, SlotPrefab::SlotSpectatorPrefab,
          SlotPrefab::SlotStopWatchingPrefab}) {
        dispatcher().dispatch(common::PrefabEvent::REMOVE, std::string(screen));
    }
    const auto machineId = event().text();
    // Written on every request, also with an empty id, because failed reads it when the reply
    // comes in a later Execute.
    road->MachineId = machineId ? std::string(*machineId) : std::string();
    log::info("SlotStatusHandler:: machine " + road->MachineId);
    auto request = slotRequest(protocol::SlotOperationCode::Status);
    put(request, SlotKeys::MachineId, road->MachineId);
    send(request.build());
}

void SlotStatusHandler::apply(const protocol::Response& reply) {
    if (reply.ReturnCode() != protocol::RETURN_OK) {
        log::info("SlotStatusHandler:: refused " + std::to_string(reply.ReturnCode()));
        failed(debugMessage(reply));
        return;
    }
    SlotDecode decode(reply, "SlotStatusHandler");
    const auto machine = decode(SlotKeys::Machine);
    const auto user = decode(SlotKeys::User);
    const auto bonus = decode(SlotKeys::Bonus);
    const auto doubleDown = decode(SlotKeys::DoubleDown);
    const auto window = decode(SlotKeys::Window);
    const auto cards = decode(SlotKeys::Cards);
    const auto pools = decode(SlotKeys::Progressive);
    const auto lines = decode(SlotKeys::Lines);
    std::optional<std::vector<protocol::slots::ReelItem>> strips[5];
    for (int reel = 1; reel <= 5; ++reel) {
        // Reels count from 1 in the keys and the reel model but from 0 in this array: reel 5 is
        // held in strips[4].
        strips[reel - 1] = decode(SlotKeys::Strip(reel));
    }
    const auto state = decode(SlotKeys::GameState);
    // A window that could not be read has already marked the message malformed, and there would be
    // nothing to check.
    if (window) {
        if (auto fault = windowFault(*window); !fault.empty()) {
            decode.reject(fault);
        }
    }
    if (decode.dropped()) {
        failed({});
        return;
    }

    SlotModel->SetMachineItem(*machine);
    SlotUserModel->UpdateItem(*user);
    SlotBonusModel->Update(*bonus);
    SlotDoubleDownModel->Update(*doubleDown);
    SlotVisibleReelModel->UpdateReels(
        std::make_shared<protocol::slots::ReelVisibleItem>(std::move(*window)));
    SlotBonusCardModel->UpdateList(*cards);
    SlotProgressiveModel->Update(*pools);
    SlotLineModel->AddLineList(*lines);
    for (int reel = 1; reel <= 5; ++reel) {
        SlotReelModel->AddReelList(reel, *strips[reel - 1]);
    }
    const auto me = mainUserModel ? mainUserModel->UserItem() : nullptr;
    // Without a main user the own key is absent, so a machine that carries a player key counts as
    // watched.
    const json::Text ownKey = me ? me->UserKey : json::Text();
    SlotModel->IsSpectator(ownKey != machine->UserKey);
    log::info("SlotStatusHandler:: machine " + machine->MachineId.value_or("") + " of " +
              playerText(machine->UserName, machine->UserKey) +
              (SlotModel->IsSpectator() ? " watched" : " played"));
    // Set after the models and the spectator flag, so code that acts on the new state finds the
    // new snapshot in place.
    SlotStateModel->GameState(*state);
    if (const auto view = gameViewModel->ActiveViewItem()) {
        dispatcher().dispatch(common::GameEvent::CHANGE_VIEW, *view);
    } else {
        log::warning("SlotStatusHandler:: no active view");
    }
    hideWaiting();
}

// Tries the own machine once at most. If machine "7" fails, the status is asked for again with an
// empty id; request then empties road->MachineId, so a second failure skips this branch and leaves
// the room. The server's text for the first failure is not shown to the player.
void SlotStatusHandler::failed(const std::string& serverText) {
    // A chosen machine that cannot be shown gives way to the player's own.
    if (!road->MachineId.empty()) {
        log::info("SlotStatusHandler:: machine " + road->MachineId +
                  " could not be loaded, back to the own machine");
        dispatcher().dispatch(ioc::keyOf(protocol::SlotOperationCode::Status), std::string());
        return;
    }
    leaveRoom(serverText);
}

}  // namespace quorva::games::slots
