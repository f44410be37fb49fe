/*
 * Sends the spin request and turns its reply into model updates and a machine trigger. Execute
 * serves both directions: it handles a response if there is one, ignores a server event, and
 * otherwise sends the request with the current setting's id. A good reply fills the timer and the
 * bonus model before the machine moves on, and the bank follows later in a coroutine. Both kinds
 * of failure end in refuse.
 */
#include "economy/bonus/handlers/SpinHandler.h"

#include <string>

#include "common/context/EventNames.h"
#include "common/context/IModuleContextView.h"
#include "economy/bonus/handlers/BonusRequest.h"
#include "platform/engine/Component.h"
#include "platform/ioc/EventDispatcher.h"
#include "platform/json/DateTime.h"
#include "platform/json/Json.h"
#include "platform/log/Log.h"
#include "protocol/shared/MessageValues.h"

namespace quorva::economy {
namespace {

using Key = protocol::ParameterKey;
using Op = protocol::ClientOperationCode;

// A snapshot of the bank as text, used to notice a change. With no bank held the text is empty, so
// a first bank that arrives later also counts as a change.
std::string bankText(const common::IBankModel& bank) {
    const auto& held = bank.BankItem();
    return held ? json::write(*held) : std::string();
}

}  // namespace

void SpinHandler::Execute() {
    if (const auto* r = response()) {
        reply(*r);
        return;
    }
    if (serverEvent() != nullptr) {
        return;
    }
    const auto& setting = bonusModel->SettingItem();
    // Without a setting or an id the request still goes out, with an empty text.
    const std::string id = setting && setting->id ? *setting->id : std::string();
    log::info("SpinHandler send " + id);
    send(bonusRequest(Op::BonusSpin).put(Key::Text, id).build());
}

void SpinHandler::refuse(const std::string& message) {
    dispatcher().dispatch(common::MessageEvent::QUICK_MESSAGE, message);
    // Only bonus_spin_waiting has a row for this trigger. A refusal that arrives after the timeout
    // still shows its toast but leaves the state alone.
    BSM->StateFire(BonusTrigger::state_spin_error);
}

void SpinHandler::reply(const protocol::Response& response) {
    if (response.ReturnCode() != protocol::RETURN_OK) {
        const std::string message = response.DebugMessage().value_or("");
        log::warning("SpinHandler:: refused: " + message);
        refuse(message);
        return;
    }
    std::string error;
    // All four values are read before any is stored, so a reply with one unreadable part leaves
    // the models as they were.
    const auto last = protocol::readJson<json::DateTime>(response, Key::LastBonusAt, &error);
    const auto spin = protocol::readJson<protocol::BonusSpinItem>(response, Key::Payload, &error);
    const auto config =
        protocol::readJson<protocol::BonusConfigItem>(response, Key::BonusConfig, &error);
    const auto bank = protocol::readJson<protocol::BankItem>(response, Key::BankItem, &error);
    if (!last || !spin || !config || !config->SettingItem || !bank) {
        log::error("SpinHandler:: unreadable reply: " + error);
        refuse("The spin's answer could not be read.");
        return;
    }
    timer->LastBonusAt(*last);
    bonusModel->BonusSpinItem(spin);
    bonusModel->SettingItem(config->SettingItem);
    timer->NextFreeSpinTimeInSec(config->SettingItem->NextFreeSpinTimeInSec);
    log::info("SpinHandler:: won " + spin->WinKey.value_or("") + " " +
              std::to_string(spin->WinPrize));
    // This must stay between the updates above and the refill below: the countdown needs the new
    // time and interval, while the prize list is changed in place, so an earlier refill would make
    // the win index refer to the new list.
    BSM->StateFire(BonusTrigger::state_spin_success);
    bonusModel->ADD(config->PrizeItemList.value_or(std::vector<protocol::BonusPrizeItem>{}));
    auto* host = contextView ? dynamic_cast<engine::Component*>(contextView->owner.get()) : nullptr;
    if (host != nullptr) {
        // The snapshot is taken now, before the delay, so that UpdateBank can tell whether the
        // bank changed meanwhile. Without a component the reply's bank is not handed on.
        host->startRoutine(UpdateBank(bankModel, *bank, bankText(*bankModel)));
    }
}

// Static, with its arguments taken by value, so the coroutine keeps what it needs and does not
// depend on this handler after the wait.
engine::Routine SpinHandler::UpdateBank(std::shared_ptr<common::IBankModel> bank,
                                        protocol::BankItem item, std::string before) {
    co_await engine::waitSeconds(BANK_DELAY_SECONDS);
    if (bankText(*bank) != before) {
        log::info("SpinHandler:: the spin's bank dropped: a newer bank came in between");
        co_return;
    }
    bank->UpdateItem(item);
}

}  // namespace quorva::economy
