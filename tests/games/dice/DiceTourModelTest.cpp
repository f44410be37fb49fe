/*
 * Feeds hand-made tournament items to DiceTourModel and checks which clock and item events reach
 * the room's dispatcher, in what order and with which numbers. Tour binds the state model and two
 * named clocks, makes the model from the same injector, and then writes the events it listens for
 * into `heard` as text. The tests move time through seconds(), so an expected count is the
 * starting figure less the seconds run. Clearing `heard` between steps leaves just the next step's
 * events to compare.
 */
#include <gtest/gtest.h>

#include "common/context/ModuleContextView.h"
#include "games/dice/models/DicePlayTourClockModel.h"
#include "games/dice/models/DiceStartTourClockModel.h"
#include "games/dice/models/DiceStateModel.h"
#include "games/dice/models/DiceTourModel.h"
#include "platform/engine/ManualClock.h"
#include "platform/engine/Scene.h"

namespace quorva::games::dice {
namespace {

using Names = std::vector<std::string>;

// A dice room's tournament model over its two clocks, noting the clock
// events as "clock_play_tour_start 600" and the tournament events by name.
struct Tour {
    // Declared before `scene`, which is built on it and must be destroyed first.
    engine::ManualClock time;
    engine::Scene scene{time};
    common::ModuleContextView& owner =
        scene.createObject("Room").addComponent<common::ModuleContextView>();
    std::shared_ptr<DiceTourModel> model;
    std::shared_ptr<IDiceStateModel> state;
    Names heard;

    Tour() {
        auto& injector = owner.Context()->injector();
        // The bindings come before make and get below, which resolve from this injector. Both
        // clocks share one interface, so their names tell them apart.
        injector.bindSingleton<IDiceStateModel, DiceStateModel>();
        injector.bindSingleton<common::ICountDownClockModel, DiceStartTourClockModel>(
            DiceStartTourClockModel::NAME);
        injector.bindSingleton<common::ICountDownClockModel, DicePlayTourClockModel>(
            DicePlayTourClockModel::NAME);
        model = injector.make<DiceTourModel>();
        state = injector.get<IDiceStateModel>();
        for (const char* name :
             {"clock_start_tour_start", "clock_start_tour_update", "clock_start_tour_stop",
              "clock_play_tour_start", "clock_play_tour_update", "clock_play_tour_stop"}) {
            owner.Dispatcher().addListener(name, [this](const ioc::Event& e) {
                // The number is read without a check, so these six events must carry one.
                heard.push_back(e.key().toString() + " " + std::to_string(*e.number()));
            });
        }
        owner.Dispatcher().addListener(
            DiceTourModel::TOUR_ITEM_UPDATE, [this](const ioc::Event& e) {
                const auto* item = e.dataAs<std::shared_ptr<DiceTourItem>>();
                // The event must carry the very item the model holds, so the model has to store it
                // before it announces it.
                EXPECT_TRUE(item && *item == model->DiceTourItem());
                heard.push_back(e.key().toString());
            });
    }
    std::shared_ptr<DiceTourItem> item(bool starting, std::int32_t left, std::int32_t toStart) {
        auto made = std::make_shared<DiceTourItem>();
        made->IsTourStarting = starting;
        made->TimeLeftToPlay = left;
        made->TimeToStartTheTourInSec = toStart;
        return made;
    }
    // Four frames of 0.25 s make a second: seconds(2) runs 8 frames.
    void seconds(int count) { engine::runFrames(scene, time, 0.25, 4 * count); }
    common::ICountDownClockModel& play() {
        return *owner.Context()->injector().get<common::ICountDownClockModel>(
            DicePlayTourClockModel::NAME);
    }
};

TEST(DiceTourModel, ThePlayClockStartsOnceAndKeepsRunningThenStops) {
    Tour t;
    t.model->UpdateTourItem(t.item(true, 600, 0));
    EXPECT_EQ(t.heard, (Names{"clock_play_tour_start 600", "TOUR_ITEM_UPDATE"}));
    t.seconds(2);
    t.heard.clear();

    // The clock is already running, so 500 is stored as its start time but neither restarts it nor
    // sends a second start event. The count goes on from 600: two seconds before and one after
    // give 597.
    t.model->UpdateTourItem(t.item(true, 500, 0));
    EXPECT_EQ(t.heard, (Names{"TOUR_ITEM_UPDATE"}));
    EXPECT_EQ(t.play().StartTime(), 500);
    t.seconds(1);
    EXPECT_EQ(t.heard.back(), "clock_play_tour_update 597");  // the count runs on

    t.heard.clear();
    // Ending the tournament brings the clock to 0 and stops it before the item is announced.
    t.model->UpdateTourItem(t.item(false, 0, 0));
    EXPECT_EQ(t.heard,
              (Names{"clock_play_tour_update 0", "clock_play_tour_stop 0", "TOUR_ITEM_UPDATE"}));
}

TEST(DiceTourModel, TheStartClockRunsOnlyWhileTheTournamentIsBeingSetUp) {
    Tour t;
    t.state->GameState(static_cast<std::int32_t>(DiceStateCode::state_tour_initialize));
    t.model->UpdateTourItem(t.item(false, 0, 90));
    EXPECT_EQ(t.heard, (Names{"clock_start_tour_start 90", "TOUR_ITEM_UPDATE"}));
    t.seconds(1);
    EXPECT_EQ(t.heard.back(), "clock_start_tour_update 89");

    t.heard.clear();
    t.state->GameState(static_cast<std::int32_t>(DiceStateCode::state_tour_registration));
    // The item still asks for 90 seconds; the state alone has changed, and that is enough to stop
    // the clock.
    t.model->UpdateTourItem(t.item(false, 0, 90));
    EXPECT_EQ(t.heard,
              (Names{"clock_start_tour_update 0", "clock_start_tour_stop 0", "TOUR_ITEM_UPDATE"}));
}

TEST(DiceTourModel, NoItemKeepsTheHeldTournamentAndTheClocks) {
    Tour t;
    const auto first = t.model->DiceTourItem();
    // A new model already holds a default item, so readers get one before the first update.
    EXPECT_EQ(first->Winner1Percent, 50);
    t.model->UpdateTourItem(t.item(true, 600, 0));
    const auto held = t.model->DiceTourItem();
    t.heard.clear();
    t.model->UpdateTourItem(nullptr);
    EXPECT_EQ(t.model->DiceTourItem(), held);
    EXPECT_TRUE(t.heard.empty());
    t.seconds(1);
    // Four frames passed, yet one update is heard: the clock announces whole seconds.
    EXPECT_EQ(t.heard, (Names{"clock_play_tour_update 599"}));
}

}  // namespace
}  // namespace quorva::games::dice
