/*
 * Requests the wheel's status, stores a good reply in the models and moves the machine on, or
 * schedules another request after a failure. Execute handles a response if there is one, ignores a
 * server event, and otherwise sends. The failure count and the pending try live in the injected
 * BonusStatusRetry rather than in the handler, and a good reply resets the count.
 */
#include "economy/bonus/handlers/StatusHandler.h"

#include <algorithm>
#include <string>

#include "common/context/IModuleContextView.h"
#include "economy/bonus/handlers/BonusRequest.h"
#include "platform/engine/Component.h"
#include "platform/ioc/EventDispatcher.h"
#include "platform/json/DateTime.h"
#include "platform/log/Log.h"
#include "protocol/shared/MessageValues.h"

namespace quorva::economy {
namespace {

using Key = protocol::ParameterKey;
using Op = protocol::ClientOperationCode;

}  // namespace

// Attempts 1 to 4 give 60, 120, 240 and 480 seconds; attempt 5 reaches 960 and is cut to 900. The
// loop ends once 900 is passed, so a large attempt number cannot overflow the delay.
float StatusHandler::RetryDelay(int attempt) {
    float delay = 60.0f;
    for (int i = 1; i < attempt && delay < 900.0f; ++i) {
        delay *= 2;
    }
    return std::min(delay, 900.0f);
}

void StatusHandler::Execute() {
    if (const auto* r = response()) {
        reply(*r);
        return;
    }
    if (serverEvent() != nullptr) {
        return;
    }
    log::info("StatusHandler send");
    // Fired before sending, because state_status_success is permitted only from status_waiting. On
    // a new try the machine is already there and drops the trigger.
    BSM->StateFire(BonusTrigger::state_status_waiting);
    send(bonusRequest(Op::BonusStatus).build());
}

void StatusHandler::reply(const protocol::Response& response) {
    if (response.ReturnCode() != protocol::RETURN_OK) {
        log::warning("StatusHandler:: refused, return code " +
                     std::to_string(response.ReturnCode()));
        retry();
        return;
    }
    std::string error;
    const auto config =
        protocol::readJson<protocol::BonusConfigItem>(response, Key::Payload, &error);
    // The time is read only after the config has parsed, so the logged error is still the config's
    // when that was the part that failed.
    const auto last = config
                          ? protocol::readJson<json::DateTime>(response, Key::LastBonusAt, &error)
                          : std::nullopt;
    if (!config || !config->SettingItem || !last) {
        log::error("StatusHandler:: unreadable reply: " + error);
        retry();
        return;
    }
    retries->failures = 0;
    timer->NextFreeSpinTimeInSec(config->SettingItem->NextFreeSpinTimeInSec);
    bonusModel->ADD(config->PrizeItemList.value_or(std::vector<protocol::BonusPrizeItem>{}));
    bonusModel->SettingItem(config->SettingItem);
    timer->LastBonusAt(*last);
    log::info("StatusHandler:: " + std::to_string(bonusModel->PrizeList().size()) + " prizes");
    // Comes last because the states that follow work from the interval, prizes and last bonus time
    // stored above.
    BSM->StateFire(BonusTrigger::state_status_success);
}

void StatusHandler::retry() {
    auto* host = contextView ? dynamic_cast<engine::Component*>(contextView->owner.get()) : nullptr;
    if (host == nullptr) {
        return;
    }
    const float delay = RetryDelay(++retries->failures);
    log::info("StatusHandler:: asking again in " + std::to_string(static_cast<int>(delay)) + " s");
    // Stopping the earlier try keeps at most one pending, so repeated failures do not multiply the
    // requests.
    retries->pending.stop();
    // The callback holds its own share of the dispatcher and not the handler, so it can run after
    // the handler is gone.
    retries->pending =
        host->invoke([to = events] { to->dispatch(ioc::keyOf(Op::BonusStatus)); }, delay);
}

}  // namespace quorva::economy
