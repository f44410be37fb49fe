/*
 * Fires each of the fourteen triggers in each of the twelve shop states, and checks the next
 * state, the dispatched events and, for a refused trigger, the log line. For a pair, roads()
 * brings a fresh Machine into the start state, permitted() says whether the trigger may move it
 * and where to, and entry() says what must then be heard. A second test keeps one machine through
 * a plain start and compares the whole order of events. The tables are written by hand, so a new
 * state or trigger has to be added to them as well as to the enums.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "economy/shop/ShopStateMachine.h"
#include "platform/ioc/EventDispatcher.h"
#include "tests/common/rooms/RoomsFixture.h"

namespace quorva::economy {
namespace {

using S = ShopStates;
using T = ShopTrigger;
using Strings = std::vector<std::string>;

// The machine alone on a dispatcher that notes what it hears; no command is
// bound, so every state stays where a trigger took it.
struct Machine {
    // The listeners added in the constructor keep a raw pointer to this struct, so a Machine has
    // to stay where it was built. The tests use it as a local and never copy it.
    std::shared_ptr<ioc::EventDispatcher> dispatcher = std::make_shared<ioc::EventDispatcher>();
    ShopStateMachine m;
    // Entries stand in the order of dispatch: "state=" and the state's name for a change, the
    // trigger's name for an entry event, with a suffix telling which item it carried.
    Strings heard;

    Machine() {
        m.Dispatcher = dispatcher;
        dispatcher->addListener("action_state_change", [this](const ioc::Event& e) {
            heard.push_back("state=" + fsm::describe(*e.dataAs<S>()));
        });
        // This counts on the trigger values running from 0 without a gap and on action_play_gift
        // being the last. A trigger placed after it would be neither listened to here nor fired by
        // the table test.
        for (int t = 0; t <= static_cast<int>(T::action_play_gift); ++t) {
            const std::string name(fsm::enumName(static_cast<T>(t)));
            // The state change has its own listener above; a second one here would note each
            // change twice.
            if (name == "action_state_change") {
                continue;
            }
            // The name is captured by value, because the loop's string is gone by the time an
            // event arrives.
            dispatcher->addListener(name, [this, name](const ioc::Event& e) {
                std::string entry = name;
                // Only the type of the item is noted, not its content, so state_purchase with its
                // item reads "state_purchase(purchase)". An event with neither type leaves the
                // bare name, as state_product does.
                if (e.dataAs<protocol::PurchaseItem>() != nullptr) {
                    entry += "(purchase)";
                } else if (e.dataAs<common::MessageItem>() != nullptr) {
                    entry += "(message)";
                }
                heard.push_back(entry);
            });
        }
        // A played gift is announced under this name and not under its trigger's. The loop above
        // listens for action_play_gift too, so a dispatch under that name would show up as an
        // extra entry.
        dispatcher->addListener("SHOW_GLOBAL_GIFT",
                                [this](const ioc::Event&) { heard.push_back("SHOW_GLOBAL_GIFT"); });
    }

    // Fires a trigger the way its operation does, with its item.
    void fire(T t) {
        const protocol::PurchaseItem p{"QuorvaStore", "gem_100", {}, {}};
        const common::MessageItem message{"why"};
        switch (t) {
            case T::state_product_error:
                m.ProductError(message);
                break;
            case T::state_purchase_initialize:
                m.PurchaseInitialize(p);
                break;
            case T::state_purchase:
                m.Purchase(p);
                break;
            case T::state_purchase_success:
                m.PurchaseSuccess(p);
                break;
            case T::state_purchase_error:
                m.PurchaseError(message);
                break;
            case T::state_internal_purchase:
                m.InternalPurchase(p);
                break;
            case T::state_internal_purchase_success:
                m.InternalPurchaseSuccess(p);
                break;
            case T::state_internal_purchase_error:
                m.InternalPurchaseError(message);
                break;
            case T::action_play_gift:
                m.PlayGift(protocol::PlayGiftItem{});
                break;
            // The triggers without an item go straight to StateFire: the start, the two product
            // steps without an error, shop_ready and action_state_change.
            default:
                m.StateFire(t);
                break;
        }
    }
};

// A road from initialize into each state.
const std::map<S, std::vector<T>>& roads() {
    // The common beginning of the longer roads. It passes product_success, so product_error is met
    // only on its own road.
    static const std::vector<T> ready{T::state_product, T::state_product_success,
                                      T::state_shop_ready};
    // The road is taken by value, so the shared beginning stays as it is while each road gets its
    // own tail.
    auto then = [](std::vector<T> road, std::initializer_list<T> more) {
        road.insert(road.end(), more);
        return road;
    };
    // The keys are also the list of states the table test walks. The empty road means that a new
    // machine must already stand in initialize. The longest roads have seven steps: three from
    // ready and four more, as for internal_purchase_success. Each step has to be a permitted way
    // itself, or the machine stops short and the test's first assertion fails.
    static const std::map<S, std::vector<T>> kRoads{
        {S::initialize, {}},
        {S::product, {T::state_product}},
        {S::product_success, {T::state_product, T::state_product_success}},
        {S::product_error, {T::state_product, T::state_product_error}},
        {S::shop_ready, ready},
        {S::purchase_initialize, then(ready, {T::state_purchase_initialize})},
        {S::purchase, then(ready, {T::state_purchase_initialize, T::state_purchase})},
        {S::purchase_success,
         then(ready, {T::state_purchase_initialize, T::state_purchase, T::state_purchase_success})},
        {S::purchase_error, then(ready, {T::state_purchase_initialize, T::state_purchase_error})},
        {S::internal_purchase, then(ready, {T::state_purchase_initialize, T::state_purchase,
                                            T::state_internal_purchase})},
        {S::internal_purchase_success,
         then(ready, {T::state_purchase_initialize, T::state_purchase, T::state_internal_purchase,
                      T::state_internal_purchase_success})},
        {S::internal_purchase_error,
         then(ready, {T::state_purchase_initialize, T::state_purchase, T::state_internal_purchase,
                      T::state_internal_purchase_error})},
    };
    return kRoads;
}

// Every permitted way: state, trigger, next state.
const std::map<std::pair<S, T>, S>& permitted() {
    // A pair that is absent here must be refused, so leaving one out is a statement too. 30 of the
    // 168 pairs are listed, and action_state_change is in none of them. action_play_gift leads
    // back to the same state and is allowed from shop_ready onwards, but not in the four states
    // before it. A pair entered twice is kept once without any warning, so look for an existing
    // line before adding one.
    static const std::map<std::pair<S, T>, S> kWays{
        {{S::initialize, T::state_initialize}, S::initialize},
        {{S::initialize, T::state_product}, S::product},
        {{S::product, T::state_product_success}, S::product_success},
        {{S::product, T::state_product_error}, S::product_error},
        {{S::product_success, T::state_shop_ready}, S::shop_ready},
        {{S::product_success, T::state_internal_purchase}, S::internal_purchase},
        {{S::product_success, T::state_purchase_initialize}, S::purchase_initialize},
        {{S::product_error, T::state_shop_ready}, S::shop_ready},
        {{S::shop_ready, T::action_play_gift}, S::shop_ready},
        {{S::shop_ready, T::state_purchase_initialize}, S::purchase_initialize},
        {{S::purchase_initialize, T::action_play_gift}, S::purchase_initialize},
        {{S::purchase_initialize, T::state_purchase}, S::purchase},
        {{S::purchase_initialize, T::state_purchase_error}, S::purchase_error},
        {{S::purchase, T::action_play_gift}, S::purchase},
        {{S::purchase, T::state_purchase_success}, S::purchase_success},
        {{S::purchase, T::state_internal_purchase}, S::internal_purchase},
        {{S::purchase, T::state_purchase_error}, S::purchase_error},
        {{S::purchase_success, T::action_play_gift}, S::purchase_success},
        {{S::purchase_success, T::state_internal_purchase_error}, S::internal_purchase_error},
        {{S::purchase_success, T::state_internal_purchase}, S::internal_purchase},
        {{S::purchase_success, T::state_shop_ready}, S::shop_ready},
        {{S::purchase_error, T::action_play_gift}, S::purchase_error},
        {{S::purchase_error, T::state_shop_ready}, S::shop_ready},
        {{S::internal_purchase, T::action_play_gift}, S::internal_purchase},
        {{S::internal_purchase, T::state_internal_purchase_success}, S::internal_purchase_success},
        {{S::internal_purchase, T::state_internal_purchase_error}, S::internal_purchase_error},
        {{S::internal_purchase_success, T::action_play_gift}, S::internal_purchase_success},
        {{S::internal_purchase_success, T::state_shop_ready}, S::shop_ready},
        {{S::internal_purchase_error, T::action_play_gift}, S::internal_purchase_error},
        {{S::internal_purchase_error, T::state_shop_ready}, S::shop_ready},
    };
    return kWays;
}

// What entering `to` by `t` dispatches, by the entry's kind.
Strings entry(T t, S to) {
    const std::string name(fsm::enumName(t));
    // A gift keeps the state and must not announce a state change, although it counts as a
    // permitted way.
    if (t == T::action_play_gift) {
        return {"SHOW_GLOBAL_GIFT"};
    }
    // Entering shop_ready announces the state alone, with no event named after the trigger.
    if (t == T::state_shop_ready) {
        return {"state=shop_ready"};
    }
    static const std::set<T> kPlain{T::state_initialize, T::state_product,
                                    T::state_product_success};
    if (kPlain.contains(t)) {
        return {"state=" + fsm::describe(to), name};
    }
    // What is neither plain nor a message counts as a purchase. state_internal_purchase_error, for
    // example, gives the state entry and then "state_internal_purchase_error(message)".
    // action_state_change would also land in the purchase branch, but it is never asked about,
    // since no way permits it.
    static const std::set<T> kMessage{T::state_product_error, T::state_purchase_error,
                                      T::state_internal_purchase_error};
    return {"state=" + fsm::describe(to),
            name + (kMessage.contains(t) ? "(message)" : "(purchase)")};
}

TEST(ShopStateMachine, EveryStateTakesOnlyItsTriggersWithTheEntryOfTheirKind) {
    int checked = 0;
    for (const auto& [from, road] : roads()) {
        for (int n = 0; n <= static_cast<int>(T::action_play_gift); ++n) {
            const auto t = static_cast<T>(n);
            // Each pair gets a new machine, because a permitted trigger moves it and would spoil
            // the start for the next pair.
            Machine machine;
            for (const T step : road) {
                machine.fire(step);
            }
            // A broken road ends the whole test here, since the checks below would otherwise speak
            // about the wrong state.
            ASSERT_EQ(machine.m.States().state(), from) << "the road into " << fsm::describe(from);
            // The road's own events are dropped, so that what follows comes from the one trigger
            // under test.
            machine.heard.clear();
            common::testing::Logged logged;
            machine.fire(t);
            const auto way = permitted().find({from, t});
            const std::string at = fsm::describe(from) + " x " + fsm::describe(t);
            // The state alone can't tell a refusal from a way back to the same state, so the
            // events are checked too. In shop_ready a gift keeps the state and is heard as
            // SHOW_GLOBAL_GIFT; in product it keeps the state, is heard as nothing and leaves an
            // info line.
            if (way == permitted().end()) {
                EXPECT_EQ(machine.m.States().state(), from) << at;
                EXPECT_TRUE(machine.heard.empty()) << at;
                EXPECT_TRUE(logged.has(log::Level::Info, "unhandled trigger " + fsm::describe(t) +
                                                             " in state " + fsm::describe(from)))
                    << at;
            } else {
                EXPECT_EQ(machine.m.States().state(), way->second) << at;
                EXPECT_EQ(machine.heard, entry(t, way->second)) << at;
            }
            ++checked;
        }
    }
    // 12 states times 14 triggers make 168 pairs. The fixed number catches a state missing from
    // roads() or a change in the number of triggers.
    EXPECT_EQ(checked, 12 * 14);
}

// state_initialize is fired in initialize, so the state stays the same and is still announced.
// Three plain triggers give two entries each and shop_ready gives one, seven in all.
TEST(ShopStateMachine, AStartWithoutPendingPurchasesPassesTheFourStatesInOrder) {
    Machine machine;
    for (const T t :
         {T::state_initialize, T::state_product, T::state_product_success, T::state_shop_ready}) {
        machine.fire(t);
    }
    EXPECT_EQ(machine.heard,
              (Strings{"state=initialize", "state_initialize", "state=product", "state_product",
                       "state=product_success", "state_product_success", "state=shop_ready"}));
}

}  // namespace
}  // namespace quorva::economy
