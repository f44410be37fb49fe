/*
 * Sets up the bonus module inside a running main context, with a fake server and a hand-driven
 * clock, for tests that follow whole message exchanges. The helpers build the JSON that the server
 * would send; the fixture feeds it in as events and notes what the module dispatches in return. A
 * test first calls start, then status (or ready, which does both), and then fires triggers or lets
 * time pass. Time moves only when a test runs frames or sets the clock.
 */
#pragma once

#include <cctype>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "common/context/DataItems.h"
#include "economy/bonus/BonusContext.h"
#include "economy/bonus/IBonusModel.h"
#include "economy/bonus/IBonusStateMachine.h"
#include "economy/bonus/ITimerBonusModel.h"
#include "platform/json/DateTime.h"
#include "tests/common/rooms/RoomsFixture.h"

namespace quorva::economy::testing {

using common::testing::reply;
using common::testing::Rooms;
using common::testing::textPushed;
using common::testing::textReply;
using net::Value;
using namespace std::chrono_literals;

// 2026-12-27 10:00:00 UTC, the fixture's wall clock at the start.
inline const engine::UtcTime kNow = std::chrono::sys_days{std::chrono::year{2026} / 12 / 27} + 10h;

// The parts are joined without escaping, so keys and slugs must be plain text. For example, ("p1",
// 5, "gem") gives the key p1, the prize 5 and the icon bonus_gem.
inline std::string prize(const std::string& key, std::int64_t amount, const std::string& slug) {
    return R"({"Key":")" + key + R"(","Prize":)" + std::to_string(amount) +
           R"(,"IconUrl":"bonus_)" + slug + R"(","CurrencyTypeItem":{"Slug":")" + slug + R"("}})";
}

// A configuration of `prizes` (JSON objects) with a 300 s interval and a quick spin for `cost`
// coins.
inline std::string config(const std::vector<std::string>& prizes, std::int64_t cost = 1000,
                          double interval = 300) {
    std::string list;
    for (const auto& p : prizes) {
        list += (list.empty() ? "" : ",") + p;
    }
    return R"({"SettingItem":{"id":"wheel-1","Name":"Lucky <b>Wheel</b>","Cost":)" +
           std::to_string(cost) + R"(,"NextFreeSpinTimeInSec":)" + std::to_string(interval) +
           R"(,"CurrencyTypeItem":{"Slug":"Coin"}},"PrizeItemList":[)" + list + "]}";
}

// A JSON date-time `offset` from the fixture's start.
inline std::string at(std::chrono::seconds offset) {
    const auto when = std::chrono::floor<json::DateTime::Ticks>(kNow + offset);
    return "\"" + json::DateTime(json::DateTime::Time(when.time_since_epoch())).text() + "\"";
}

// Main with its shared services and the bonus module in it, not yet started;
// `events` notes the module's events in the order its listeners hear them.
struct BonusRoad : Rooms {
    common::ModuleContextView* view = nullptr;
    std::vector<std::string> events;

    BonusRoad() {
        // The clock is set and bound before the module is added, so that the module can find both
        // when it is built. The empty deleter leaves the clock to its owner, s.
        s.clock.setUtcNow(kNow);
        s.main.Context()->injector().bindCrossContextValue<engine::IClock>(
            std::shared_ptr<engine::IClock>(&s.clock, [](engine::IClock*) {}));
        view = &s.addModule<BonusContextView>("BonusModule", &s.mainObject, 39);
        // The bank dispatches through the module's dispatcher, which lets the listeners below note
        // bank_update.
        bank->dispatcher = view->Context()->injector().get<ioc::EventDispatcher>();
        for (const char* name :
             {"action_state_change_bonus", "state_initialize", "state_status",
              "state_status_waiting", "state_status_success", "state_error", "state_bonus_waiting",
              "state_bonus_ready", "state_spin_waiting", "state_spin_success", "state_spin_error",
              "timer_bonus_start", "timer_bonus_update", "timer_bonus_stop", "bonus_list_update",
              "bank_update", "quick_message", "48", "49"}) {
            const std::string key(name);
            ioc::EventKey eventKey = key;
            // Server replies are dispatched under their integer code, so a name that starts with a
            // digit is registered as a number; a string key "48" would not match.
            if (std::isdigit(static_cast<unsigned char>(key[0]))) {
                eventKey = std::stoi(key);
            }
            // The key is captured by value because it ends with each loop pass. The entry gets the
            // payload of the first type that matches; an event with another payload, or none, is
            // noted by its bare name.
            d().addListener(eventKey, [this, key](const ioc::Event& e) {
                std::string entry = key;
                if (const auto* state = e.dataAs<BonusStates>()) {
                    entry += "=" + std::string(fsm::enumName(*state));
                } else if (const auto* seconds = e.dataAs<double>()) {
                    // Seconds are noted as whole tenths, so 299.5 becomes 2995 and entries compare
                    // exactly as text.
                    entry += "=" + std::to_string(static_cast<int>(std::lround(*seconds * 10)));
                } else if (auto text = e.text()) {
                    entry += "=" + std::string(*text);
                } else if (e.dataAs<protocol::Response>() != nullptr) {
                    entry += " reply";
                }
                events.push_back(entry);
            });
        }
    }

    ioc::EventDispatcher& d() { return view->Dispatcher(); }
    std::shared_ptr<IBonusStateMachine> machine() { return get<IBonusStateMachine>(*view); }
    std::shared_ptr<IBonusModel> model() { return get<IBonusModel>(*view); }
    std::shared_ptr<ITimerBonusModel> timer() { return get<ITimerBonusModel>(*view); }
    BonusStates state() { return machine()->States().state(); }

    void start() { d().dispatch("module_state_load_asset_success"); }
    void status(const std::string& configJson, std::chrono::seconds lastBonus) {
        d().dispatch(48, textReply(48, {{35, configJson}, {51, at(lastBonus)}}));
    }
    // Started and answered with a spin long past: resting in bonus_ready.
    void ready(const std::vector<std::string>& prizes) {
        start();
        // 3600 s since the last bonus is well past the 300 s interval, so no countdown is left.
        // Clearing both logs afterwards lets a test count just what it causes itself.
        status(config(prizes), -3600s);
        events.clear();
        server->sent.clear();
    }
    // The time passed is dt times frames: seconds(60.0, 4) is 240 s in four steps.
    void seconds(double dt, int frames = 1) { engine::runFrames(s.scene, s.clock, dt, frames); }
    // Compares the whole entry, payload included, so "timer_bonus_start" alone does not match
    // "timer_bonus_start=3000".
    bool heard(const std::string& entry) const {
        return std::find(events.begin(), events.end(), entry) != events.end();
    }
};

}  // namespace quorva::economy::testing
