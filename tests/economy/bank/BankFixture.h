/*
 * Sets up the bank module inside the shared rooms fixture and records what it does, for tests that
 * follow a whole request and reply. Tests call `start` or `ready`, feed replies in through the
 * module's dispatcher, and then compare `events`, the requests in `server->sent` and the held
 * bank. The constructor wires the shared bank to the module's dispatcher before it adds the
 * recording listeners, so bank updates land in the same log as the state changes.
 */
#pragma once

#include <string>
#include <vector>

#include <cctype>

#include "common/context/DataItems.h"
#include "economy/bank/BankContext.h"
#include "economy/bank/IBankGiveModel.h"
#include "economy/bank/IBankStateMachine.h"
#include "platform/fsm/StateMachine.h"
#include "tests/common/rooms/RoomsFixture.h"

namespace quorva::economy::testing {

using common::testing::Logged;
using common::testing::pushed;
using common::testing::reply;
using common::testing::Rooms;
using common::testing::textPushed;
using common::testing::textReply;
using net::ParameterTable;
using net::Value;

// The key is pasted into the JSON unescaped, so it must hold no quotes or backslashes. XP and
// Level are fixed, since callers vary only the balances and the owner.
inline std::string bankJson(std::int64_t coin, std::int32_t gem, std::string key = "me") {
    return R"({"UserName":"Me","UserKey":")" + key + R"(","Coin":)" + std::to_string(coin) +
           R"(,"Gem":)" + std::to_string(gem) + R"(,"XP":52000,"Level":7})";
}

// Main with its shared services (the signed-in user "me") and the bank module
// in it, not yet started; `events` notes the module's events as its
// listeners hear them (after the events their commands dispatched), a
// message box as "main_message=<its text>".
struct BankRoad : Rooms {
    common::ModuleContextView* view = nullptr;
    std::vector<std::string> events;

    BankRoad() {
        view = &s.addModule<BankContextView>("BankModule", &s.mainObject, 32);
        // Without this the shared bank would not announce "bank_update" where the module's
        // listeners and this log can hear it.
        bank->dispatcher = view->Context()->injector().get<ioc::EventDispatcher>();
        for (const char* name :
             {"state_initialize", "state_asset_loading", "state_status", "state_show",
              "state_transfer", "state_waiting", "state_error", "36", "37", "bank_update",
              "main_message", "quick_message", "prefab_add", "prefab_remove"}) {
            const std::string key(name);
            ioc::EventKey eventKey = key;
            // Operation events are keyed by number, not text: "36" is registered as the integer 36
            // but still logged as "36".
            if (std::isdigit(static_cast<unsigned char>(key[0]))) {
                eventKey = std::stoi(key);
            }
            d().addListener(eventKey, [this, key](const ioc::Event& e) {
                std::string entry = key;
                if (const auto* m = e.dataAs<common::MessageItem>()) {
                    entry += "=" + m->Message;
                } else if (auto text = e.text()) {
                    // A request and its reply share one key; the suffix tells them apart, so a
                    // request is logged as "37" and its answer as "37 reply".
                    entry += "=" + std::string(*text);
                } else if (e.dataAs<protocol::Response>() != nullptr) {
                    entry += " reply";
                }
                events.push_back(entry);
            });
        }
    }

    ioc::EventDispatcher& d() { return view->Dispatcher(); }
    std::shared_ptr<IBankStateMachine> machine() { return get<IBankStateMachine>(*view); }
    BankStates state() { return machine()->States().state(); }
    // Refers to the item inside the model, so later updates show through it. The model must hold
    // an item.
    const protocol::BankItem& held() { return *bank->BankItem(); }

    void start() { d().dispatch("module_state_load_asset_success"); }
    // Started and answered: resting in show with that bank.
    void ready(std::int64_t coin = 4'200'000'000, std::int32_t gem = 600) {
        start();
        d().dispatch(ioc::keyOf(protocol::ClientOperationCode::BankStatus),
                     textReply(36, {{39, bankJson(coin, gem)}}));
        // Drops the traces of starting up, so that a test counts only what it causes itself.
        events.clear();
        server->sent.clear();
    }
    // The sender matches the signed-in user and the recipient is someone else; only the amounts
    // vary.
    static protocol::TransferItem gift(std::int64_t coin, std::int64_t gem) {
        protocol::TransferItem t;
        t.SenderUserKey = std::string("me");
        t.RecipientUserKey = std::string("u-2");
        t.Coin = coin;
        t.Gem = gem;
        return t;
    }
    bool heard(const std::string& entry) const {
        return std::find(events.begin(), events.end(), entry) != events.end();
    }
};

}  // namespace quorva::economy::testing
