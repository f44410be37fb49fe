/*
 * Loads the whole table in two passes through Execute. The first, run with neither a reply nor a
 * server event as data, sends the request; the second, run with the reply, decodes four values and
 * copies them into the models. Dice state goes in first, the clock last, and the start event
 * follows once the models are filled. A reply that is refused or lacks one of the four values
 * leaves the models untouched and abandons the join.
 */
#include "games/dice/handlers/DiceStatusHandler.h"

#include <algorithm>

#include "common/models/BaseClockModel.h"
#include "games/dice/DiceEvent.h"
#include "games/dice/handlers/DiceJoinRoad.h"
#include "games/dice/models/DiceRecords.h"
#include "protocol/dice/DateText.h"

namespace quorva::games::dice {
namespace {

constexpr std::string_view kName = "DiceStatusHandler";

// Copies an optional record into its own shared object; an absent one becomes a null pointer,
// which the model setters then receive.
template <class T>
std::shared_ptr<T> shared(const std::optional<T>& value) {
    return value ? std::make_shared<T>(*value) : nullptr;
}

}  // namespace

void DiceStatusHandler::inject(ioc::Injector& injector) {
    DiceHandler::inject(injector);
    diceStateModel = injector.get<IDiceStateModel>();
    diceItemModel = injector.get<IDiceItemModel>();
    diceDealerModel = injector.get<IDiceDealerModel>();
    diceHistoryModel = injector.get<IDiceHistoryModel>();
    diceWinModel = injector.get<IDiceWinModel>();
    gameClockModel = injector.get<common::ICountDownClockModel>(common::GameClockModel::NAME);
    diceSettingModel = injector.get<IDiceSettingModel>();
    diceProgressiveModel = injector.get<IDiceProgressiveModel>();
    diceTourModel = injector.get<IDiceTourModel>();
}

std::int32_t DiceStatusHandler::secondsLeft(std::int32_t playTime,
                                            std::chrono::system_clock::time_point opened,
                                            std::chrono::system_clock::time_point now) {
    const auto gone = std::chrono::duration_cast<std::chrono::seconds>(now - opened).count();
    // With playTime 30 and 12.7 seconds gone, 12 are counted and 30 - 12 - 1 = 17 remain. An
    // opening time 5 seconds ahead of the local clock gives 34, held at 30. The upper bound is
    // raised to at least 0 because std::clamp needs its bounds in order.
    const auto left = static_cast<std::int64_t>(playTime) - gone - 1;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(left, 0, std::max(playTime, 0)));
}

void DiceStatusHandler::Execute() {
    using protocol::dice::DiceKeys;
    const auto* reply = response();
    if (reply == nullptr) {
        // A server event is neither a reply nor a request, so it must not trigger another request.
        if (serverEvent() == nullptr) {
            log::info("DiceStatusHandler:: asking for the table");
            send(diceRequest(protocol::DiceOperationCode::Status).build());
        }
        return;
    }
    logReply(kName, *reply);
    if (!ok(*reply)) {
        abandonJoin(dispatcher(), debugMessage(*reply));
        return;
    }
    const auto status = value(*reply, DiceKeys::Status, kName);
    // Each decode runs only if the one before it succeeded, so testing the last value proves that
    // all four are present.
    const auto history = status ? value(*reply, DiceKeys::History, kName) : std::nullopt;
    const auto boxes = history ? value(*reply, DiceKeys::Boxes, kName) : std::nullopt;
    const auto pot = boxes ? value(*reply, DiceKeys::Progressive, kName) : std::nullopt;
    if (!pot) {
        // No server text explains a malformed reply, so the text stays empty.
        abandonJoin(dispatcher(), {});
        return;
    }
    const auto& s = *status;
    diceStateModel->GameState(s.DiceState);
    diceSettingModel->DiceSettingItem(shared(s.DiceSettingItem));
    const std::optional<DiceWinItem>* dice[] = {&s.DiceWinItem1, &s.DiceWinItem2, &s.DiceWinItem3};
    for (std::int32_t which = 1; which <= 3; ++which) {
        // A die missing from the snapshot is written as a default item, so no slot keeps a value
        // from before.
        diceWinModel->UpdateDiceWin(which, dice[which - 1]->value_or(DiceWinItem{}));
    }
    diceDealerModel->UpdatePlayerDealerItem(shared(s.PlayerDealerItem));
    diceDealerModel->UpdateServerDealerItem(shared(s.ServerDealerItem));
    for (auto& row : shareAll(*history)) {
        diceHistoryModel->Add(std::move(row));
    }
    for (auto& box : shareAll(*boxes)) {
        diceItemModel->Add(std::move(box));
    }
    diceProgressiveModel->UpdateProgressiveItem(std::make_shared<DiceProgressiveItem>(*pot));
    if (s.DiceTourItem) {
        diceTourModel->UpdateTourItem(std::make_shared<DiceTourItem>(*s.DiceTourItem));
    }
    gameClockModel->StartTime(s.GamePlayTime);
    // Zero is the reading for a table that is not taking bets; only the branch below replaces it.
    gameClockModel->CurrentTime(0);
    if (diceStateModel->GameState() == static_cast<std::int32_t>(DiceStateCode::state_play) &&
        s.CurrentDateTime) {
        if (const auto opened = protocol::dice::dateOf(*s.CurrentDateTime)) {
            // The time left is worked out from the local clock, so a skew between the two machines
            // shifts it within the clamped range.
            gameClockModel->CurrentTime(secondsLeft(
                s.GamePlayTime,
                std::chrono::time_point_cast<std::chrono::system_clock::duration>(*opened),
                std::chrono::system_clock::now()));
        } else {
            log::error("DiceStatusHandler:: unreadable betting clock date; the clock stays at 0");
        }
    }
    dispatcher().dispatch(DiceEvent::START_VIEW);
}

}  // namespace quorva::games::dice
