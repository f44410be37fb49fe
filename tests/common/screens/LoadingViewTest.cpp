/*
 * Tests the loading screen, from its percent text to its moving dots, and the component that turns
 * a spinner. Progress goes from the context's dispatcher through the mediator to the view's parts,
 * so the mediator test opens a screen in a module and steps a frame before it sends any. The
 * animation tests need no context and step a manual clock by 0.25 or 0.125 seconds, which binary
 * floating point holds exactly, so thresholds are met on predictable frames.
 */
#include <gtest/gtest.h>

#include "common/context/EventNames.h"
#include "common/screens/LoadingView.h"
#include "common/screens/RotateLoading.h"
#include "tests/common/screens/ScreensFixture.h"

namespace quorva::common::testing {
namespace {

using Label = ui::Text;
using Bar = ui::ProgressIndicator;

TEST(LoadingView, PercentRoundsHalvesToTheEvenNeighbour) {
    // Ties go to the even number: 0.125 is 12.5 percent and shows 12, while 0.375 is 37.5 percent
    // and shows 38.
    const std::pair<float, const char*> rows[] = {
        {0.0f, "0%"},    {1.0f, "100%"}, {0.5f, "50%"},   {0.125f, "12%"},
        {0.375f, "38%"}, {0.005f, "0%"}, {0.994f, "99%"},
    };
    for (const auto& [value, shown] : rows) {
        EXPECT_EQ(LoadingView::FormatPercent(value), shown) << value;
    }
}

// A loading screen template: the view with its three parts, each optional.
std::unique_ptr<engine::GameObject> loadingTemplate(bool withBar, bool withPercent) {
    auto screen = engine::GameObject::makeTemplate("Loading");
    auto& view = screen->addComponent<LoadingView>();
    // The pointer leads to a part of the template. The tests look parts up by name in the
    // instance, so they pass only if the copied view points at its own copied parts.
    view.LoadingText = &screen->createChild("Text").addComponent<Label>();
    if (withBar) {
        view.indicator = &screen->createChild("Bar").addComponent<Bar>();
    }
    if (withPercent) {
        view.PercentText = &screen->createChild("Percent").addComponent<Label>();
    }
    return screen;
}

TEST(LoadingMediator, ShowsTheContextsProgressOnWhateverPartsTheScreenHas) {
    struct Row {
        bool bar;
        bool percent;
    };
    for (const Row row : {Row{true, true}, Row{false, true}, Row{true, false}}) {
        Screens t;
        t.resources->addTemplate("Loading", loadingTemplate(row.bar, row.percent));
        auto& m = t.module("FriendModule");
        protocol::PrefabItem p;
        p.Name = "LoadingPrefab";
        p.Url = "Loading";
        m.Dispatcher().dispatch(PrefabEvent::ADD_ITEM, p);
        t.s.frame();  // the view starts and is mediated
        auto* screen = Screens::prefabs(m).Prefab("LoadingPrefab");
        ASSERT_NE(screen, nullptr);
        LogLines log;

        // Two of the rows lack a part. The mediator must still log and update the part that is
        // there.
        m.Dispatcher().dispatch(LoadingEvent::PROGRESS, 0.375f);
        m.Dispatcher().dispatch(LoadingEvent::ASSET_COMPLETED);

        EXPECT_TRUE(log.has("LoadingMediator::updateProgress"));
        EXPECT_TRUE(log.has("LoadingMediator::completedProgress:: FriendModule"));
        if (row.bar) {
            auto* bar = screen->findChild("Bar")->getComponent<Bar>();
            EXPECT_EQ(bar->target(), 0.375f);
        }
        if (row.percent) {
            EXPECT_EQ(screen->findChild("Percent")->getComponent<Label>()->text(), "38%");
        }

        m.Dispatcher().dispatch(PrefabEvent::REMOVE, std::string("LoadingPrefab"));
        t.s.frame();
        EXPECT_TRUE(log.has("LoadingMediator::OnRemove:: "));
        // Without this the progress line logged before the removal would still be found by the
        // last check.
        log.lines.clear();
        m.Dispatcher().dispatch(LoadingEvent::PROGRESS, 0.5f);
        EXPECT_FALSE(log.has("LoadingMediator::updateProgress"));
    }
}

TEST(LoadingView, DotsCycleEveryHalfSecondFromTheStart) {
    engine::ManualClock clock;
    engine::Scene scene{clock};
    auto& object = scene.instantiate(*loadingTemplate(false, false));
    auto* label = object.findChild("Text")->getComponent<Label>();
    auto& view = *object.getComponent<LoadingView>();
    engine::runFrames(scene, clock, 0.25);
    // Init comes a quarter second into the clock's run, which shows that the half seconds are
    // counted from here and not from zero.
    view.Init();

    EXPECT_EQ(label->text(), "");
    std::vector<std::string> shown;
    // A pass is 0.25 seconds, so the text changes on every second one: one dot at 0.5, two at 1.0,
    // three at 1.5, the bare word at 2.0 and one dot again at 2.5. The label stays empty until the
    // first change.
    for (int i = 0; i < 10; ++i) {
        engine::runFrames(scene, clock, 0.25);
        shown.push_back(label->text());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"", "Loading.", "Loading.", "Loading..", "Loading..",
                                               "Loading...", "Loading...", "Loading", "Loading",
                                               "Loading."}));

    view.Init();  // a restart begins with no dots again
    // Two frames make up the half second to the first change. Without the restart the cycle would
    // have gone on to "Loading..".
    engine::runFrames(scene, clock, 0.25, 2);
    EXPECT_EQ(label->text(), "Loading.");
}

TEST(RotateLoading, TurnsThirtyDegreesOnceMoreThanAFifthOfASecondHasPassed) {
    engine::ManualClock clock;
    // The fixed step equals the frame length. After one step 0.125 is not yet past 0.2, after two
    // 0.25 is, so the turns come on passes 2 and 4 and the angle holds in between.
    clock.setFixedDeltaTime(0.125f);
    engine::Scene scene{clock};
    auto& object = scene.createObject("Spinner");
    object.addComponent<RotateLoading>();

    std::vector<float> angles;
    for (int i = 0; i < 5; ++i) {
        engine::runFrames(scene, clock, 0.125);
        angles.push_back(object.localEulerAngles().z);
    }
    EXPECT_EQ(angles, (std::vector<float>{0.0f, -30.0f, -30.0f, -60.0f, -60.0f}));
}

}  // namespace
}  // namespace quorva::common::testing
