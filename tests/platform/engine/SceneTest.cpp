/*
 * Checks how a scene drives its objects: the order of hooks within a frame, component lookup,
 * copying of object trees, and destruction at once or at the end of the frame. Most tests put
 * probes on objects, run frames on a clock driven by hand and compare the shared journal with the
 * expected order, often clearing it first to leave out the set-up. On an active object create and
 * enable run inside the add, while start, the updates and deferred destruction need a frame, so
 * the place of each step decides what a test sees.
 */
#include "platform/engine/Scene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/ManualClock.h"
#include "platform/engine/NotCopied.h"
#include "tests/platform/engine/Journal.h"

namespace quorva::engine {
namespace {

using testing::Journal;
using testing::only;
using testing::Probe;

class SceneTest : public ::testing::Test {
  protected:
    // Equal to the default dt of step, so a default frame runs exactly one fixed step and journals
    // hold one "fixed" per probe and frame.
    void SetUp() override { clock.setFixedDeltaTime(0.02f); }
    Probe& probe(GameObject& object, const std::string& tag) {
        return object.addComponent<Probe>(journal, tag);
    }
    void step(double dt = 0.02, int frames = 1) { runFrames(scene, clock, dt, frames); }

    ManualClock clock;
    Scene scene{clock};
    // Destroyed before the scene, being declared after it. The probes share ownership, so the
    // journal is still there for the destroy hooks that run when the scene ends.
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
};

// --- life cycle

TEST_F(SceneTest, CreateAndEnableRunInsideAddStartBeforeFirstUpdate) {
    GameObject& object = scene.createObject("o");
    probe(object, "p");
    EXPECT_EQ(*journal, (Journal{"p.create", "p.enable"}));
    step();
    EXPECT_EQ(*journal,
              (Journal{"p.create", "p.enable", "p.start", "p.fixed", "p.update", "p.late"}));
}

TEST_F(SceneTest, ComponentAddedDuringUpdateStartsNextFrame) {
    struct Spawner : Component {
        std::function<void()> action;
        void onUpdate() override {
            // The action is dropped after one call, so later frames do not add further probes.
            if (action) {
                action();
                action = nullptr;
            }
        }
    };
    GameObject& object = scene.createObject("o");
    auto& spawner = object.addComponent<Spawner>();
    step();
    spawner.action = [&] { probe(object, "late"); };
    step();
    EXPECT_EQ(*journal, (Journal{"late.create", "late.enable"}));  // no late update unstarted
    journal->clear();
    step();
    EXPECT_EQ(only(*journal, "late.").front(), "late.start");
}

// Hooks a class leaves empty are skipped after their first call; the others keep running,
// also after the scene compacts its list around destroyed components.
TEST_F(SceneTest, FrameHooksLeftEmptyAreSkippedWithoutLosingTheOthers) {
    struct LateOnly : Component {
        std::shared_ptr<Journal> journal;
        std::string tag;
        void onLateUpdate() override { journal->push_back(tag + ".late"); }
    };
    struct Plain : Component {};
    GameObject& object = scene.createObject("o");
    std::vector<Component*> early;
    // These come ahead of the others in the scene's list, so removing them shifts the places of l
    // and p.
    for (int i = 0; i < 3; ++i) {
        early.push_back(&object.addComponent<Plain>());
    }
    auto& late = object.addComponent<LateOnly>();
    late.journal = journal;
    late.tag = "l";
    probe(object, "p");
    // Two frames are needed: the first calls the hooks and finds the empty ones, the second
    // already runs without them.
    step(0.02, 2);
    for (Component* c : early) {
        scene.destroyImmediate(*c);  // the end of the frame compacts the list
    }
    step();
    journal->clear();
    probe(object, "q");
    step(0.02, 2);
    // q starts before the first fixed step; after that both frames are alike. Within each phase
    // the order is that of adding, l, p, q, and l shows up only in the late phase.
    EXPECT_EQ(*journal, (Journal{"q.create", "q.enable", "q.start", "p.fixed", "q.fixed",
                                 "p.update", "q.update", "l.late", "p.late", "q.late", "p.fixed",
                                 "q.fixed", "p.update", "q.update", "l.late", "p.late", "q.late"}));
}

TEST_F(SceneTest, FixedStepsFollowAccumulatedScaledTime) {
    struct Row {
        float timeScale;
        double dt;
        int frames;
        // The whole 0.02 s steps in frames * dt * timeScale. One frame of 0.05 s gives 2 and
        // leaves 0.01 s over; four frames of 0.01 s also give 2, because the remainder is carried
        // from frame to frame.
        std::size_t fixedSteps;
    };
    const Row rows[] = {
        {1.0f, 0.02, 1, 1}, {1.0f, 0.01, 4, 2}, {1.0f, 0.05, 1, 2},
        {1.0f, 0.1, 3, 15}, {0.5f, 0.04, 2, 2}, {0.0f, 0.1, 5, 0},
    };
    for (const auto& row : rows) {
        ManualClock c;
        // SetUp prepares only the fixture's clock, so each row's own clock needs the step length
        // again.
        c.setFixedDeltaTime(0.02f);
        c.setTimeScale(row.timeScale);
        Scene s(c);
        auto log = std::make_shared<Journal>();
        s.createObject("o").addComponent<Probe>(log, "p");
        runFrames(s, c, row.dt, row.frames);
        EXPECT_EQ(only(*log, "p.fixed").size(), row.fixedSteps)
            << row.timeScale << " " << row.dt << " x" << row.frames;
    }
}

TEST_F(SceneTest, HidingAndDisablingStopUpdatesAndPairEnableWithDisable) {
    GameObject& parent = scene.createObject("parent");
    GameObject& child = parent.createChild("child");
    Probe& p = probe(child, "p");
    step();
    journal->clear();

    parent.setActive(false);
    step();
    parent.setActive(true);
    p.setEnabled(false);
    // Setting the state it already has calls no hook, so the journal shows one disable here, not
    // two.
    p.setEnabled(false);
    step();
    p.setEnabled(true);
    // Two frames ran in between, one while the parent was hidden and one while the probe was
    // disabled, and neither left an update entry. Nor does start come a second time.
    EXPECT_EQ(*journal, (Journal{"p.disable", "p.enable", "p.disable", "p.enable"}));
}

TEST_F(SceneTest, StartWaitsUntilTheObjectIsFirstActive) {
    GameObject& object = scene.createObject("o");
    object.setActive(false);
    probe(object, "p");
    step(0.02, 3);
    // Creation does not depend on the object being active. Enable and start do, however many
    // frames pass.
    EXPECT_EQ(*journal, (Journal{"p.create"}));
    object.setActive(true);
    step();
    EXPECT_EQ(*journal,
              (Journal{"p.create", "p.enable", "p.start", "p.fixed", "p.update", "p.late"}));
}

TEST_F(SceneTest, QuitReachesEveryComponent) {
    GameObject& a = scene.createObject("a");
    probe(a, "a");
    GameObject& hidden = a.createChild("b");
    // b is created but never enabled, and quit must still reach it.
    hidden.setActive(false);
    probe(hidden, "b");
    journal->clear();
    scene.quit();
    EXPECT_EQ(*journal, (Journal{"a.quit", "b.quit"}));
}

TEST_F(SceneTest, ExceptionInAHookStaysInTheHook) {
    struct Throws : Component {
        void onUpdate() override { throw std::runtime_error("boom"); }
    };
    GameObject& object = scene.createObject("o");
    // Added first, so its update throws before p has had its turn in the same phase.
    object.addComponent<Throws>();
    probe(object, "p");
    step();
    EXPECT_EQ(only(*journal, "p.update").size(), 1u);
}

// --- lookup

struct IView {
    virtual ~IView() = default;
    virtual int id() const = 0;
};
// IView has no tie to Component; only this class joins the two. A lookup by IView therefore has to
// go by the component's actual class.
struct View : Component, IView {
    explicit View(int n) : n(n) {}
    int id() const override { return n; }
    int n;
};
struct Other : Component {};

TEST_F(SceneTest, ComponentLookupByClassAndInterface) {
    GameObject& root = scene.createObject("root");
    root.addComponent<Other>();
    GameObject& hidden = root.createChild("hidden");
    hidden.setActive(false);
    hidden.addComponent<View>(1);
    GameObject& shown = root.createChild("shown");
    shown.addComponent<View>(2);
    GameObject& deeper = hidden.createChild("deeper");
    // Active in itself but below an inactive parent, so it counts as inactive in the searches.
    deeper.addComponent<View>(3);

    EXPECT_EQ(root.getComponent<IView>(), nullptr);
    EXPECT_NE(root.getComponent<Other>(), nullptr);
    // hidden comes first but is passed over as inactive, so shown's view 2 answers. With true,
    // inactive objects count and view 1 is found first.
    EXPECT_EQ(root.getComponentInChildren<IView>()->id(), 2);
    EXPECT_EQ(root.getComponentInChildren<IView>(true)->id(), 1);
    // The starting object is inactive itself, so neither its own view nor the one on deeper is
    // found.
    EXPECT_EQ(hidden.getComponentInChildren<View>(), nullptr);
    EXPECT_EQ(shown.getComponent<View>()->getComponent<IView>()->id(), 2);

    Other& existing = *root.getComponent<Other>();
    EXPECT_EQ(&root.getOrAddComponent<Other>(), &existing);
    // root had no View until now, so one is added with the given argument. With the existing Other
    // that makes the two components counted below.
    EXPECT_EQ(root.getOrAddComponent<View>(0).id(), 0);
    EXPECT_EQ(root.getComponents<Component>().size(), 2u);
}

// --- frame order

TEST_F(SceneTest, FrameRunsItsPhasesInTheDocumentedOrder) {
    struct Phases : Probe {
        using Probe::Probe;
        void onStart() override {
            // An override replaces the probe's entry unless it calls the base, as this one does.
            Probe::onStart();
            startRoutine(frames());
            startRoutine(endOfFrame());
        }
        Routine frames() {
            co_await waitNextFrame();
            note("routine");
        }
        Routine endOfFrame() {
            // Moves the routine into the second frame. Without it the end-of-frame wait would end
            // in the first, whose entries are cleared.
            co_await waitNextFrame();
            co_await waitEndOfFrame();
            note("end-of-frame");
            // Asked for as late as the end-of-frame phase, the destruction still completes in the
            // same frame, which the last two expected entries show.
            scene()->destroy(gameObject());
        }
    };
    GameObject& object = scene.createObject("o");
    object.addComponent<Phases>(journal, "p");
    step();
    journal->clear();
    step();
    // Routines waiting for the next frame resume after the updates and before the late updates, so
    // a late update sees what they changed.
    EXPECT_EQ(*journal, (Journal{"p.fixed", "p.update", "p.routine", "p.late", "p.end-of-frame",
                                 "p.disable", "p.destroy"}));
}

// --- instantiation

struct Label : Cloneable<Label> {
    std::string text;
};
struct Holder : Cloneable<Holder> {
    Label* label = nullptr;
    Ref<GameObject> target;
    // A copied member still points into the source tree. The map exchanges a pointer to something
    // inside that tree for its copy and leaves one to an outside object as it is. A class that
    // holds such pointers and leaves this out would stay tied to the source.
    void remapReferences(const CloneMap& map) override {
        label = map.map(label);
        target = map.map(target);
    }
};

TEST_F(SceneTest, ComponentLookupStaysRightAcrossAddingRemovingAndCopying) {
    GameObject& object = scene.createObject("o");
    // A miss, asked before the component arrives, is not kept past the add.
    EXPECT_EQ(object.getComponent<IView>(), nullptr);
    View& first = object.addComponent<View>(1);
    EXPECT_EQ(object.getComponent<IView>(), &first);
    EXPECT_EQ(object.getComponent<Component>(), &first);

    // Asked by the base, the first match in order answers; a later one takes over once it goes.
    View& second = object.addComponent<View>(2);
    EXPECT_EQ(object.getComponent<View>()->id(), 1);
    // Leaves the reference first dangling, so from here on only second may be used.
    scene.destroyImmediate(first);
    EXPECT_EQ(object.getComponent<View>(), &second);
    EXPECT_EQ(object.getComponent<IView>()->id(), 2);

    // A deferred destroy: found until the end of the frame, gone after it.
    scene.destroy(second);
    EXPECT_EQ(object.getComponent<IView>(), &second);
    step();
    EXPECT_EQ(object.getComponent<IView>(), nullptr);
    EXPECT_EQ(object.getComponent<View>(), nullptr);
    EXPECT_EQ(object.getComponent<Component>(), nullptr);

    // A copy answers with its own components, not the source's.
    std::unique_ptr<GameObject> source = GameObject::makeTemplate("t");
    source->addComponent<Label>();
    // Looked up before the copy is made, so an answer kept by the source would show if the copy
    // took it over.
    const Label* original = source->getComponent<Label>();
    GameObject& copy = scene.instantiate(*source);
    ASSERT_NE(copy.getComponent<Label>(), nullptr);
    EXPECT_NE(copy.getComponent<Label>(), original);
    EXPECT_EQ(&copy.getComponent<Label>()->gameObject(), &copy);
}

TEST_F(SceneTest, InstantiateCopiesTreeStateAndRemapsInnerReferences) {
    GameObject& outside = scene.createObject("outside");
    GameObject& source = scene.createObject("UnsitHolder");
    source.setLocalPosition({1, 2, 3});
    GameObject& amount = source.createChild("amount");
    amount.setActive(false);
    Label& label = amount.addComponent<Label>();
    label.text = "100";
    Holder& holder = source.addComponent<Holder>();
    holder.label = &label;
    holder.target = &outside;
    source.addComponent<Other>();  // not copyable: left out

    GameObject& parent = scene.createObject("parent");
    GameObject& copy = scene.instantiate(source, &parent);
    ASSERT_EQ(copy.parent(), &parent);
    EXPECT_EQ(copy.name(), "UnsitHolder");
    EXPECT_EQ(copy.localPosition(), (Vector3{1, 2, 3}));
    // Only the Holder came along.
    EXPECT_EQ(copy.componentCount(), 1u);
    GameObject* copiedAmount = copy.findChild("amount");
    ASSERT_NE(copiedAmount, nullptr);
    EXPECT_FALSE(copiedAmount->activeSelf());
    Holder* copiedHolder = copy.getComponent<Holder>();
    ASSERT_NE(copiedHolder, nullptr);
    // The copied holder points at the label of its own tree, which is why the edit further down
    // leaves the source's text alone.
    EXPECT_EQ(copiedHolder->label, copiedAmount->getComponent<Label>());
    EXPECT_EQ(copiedHolder->label->text, "100");
    // outside is not part of the copied tree, so both holders share it.
    EXPECT_EQ(copiedHolder->target.get(), &outside);

    copiedHolder->label->text = "5";
    EXPECT_EQ(label.text, "100");
    EXPECT_NE(&scene.instantiate(source), &copy);
}

// A live component whose run-time members a clone must not take over.
struct Running : Cloneable<Running> {
    std::string title;                        // a value: copied
    NotCopied<std::shared_ptr<int>> service;  // handed over at run time
    NotCopied<std::string> colour{"000000"};  // starts with its first value
    NotCopied<bool> busy = false;
    NotCopied<const std::string*> current = nullptr;
};

TEST_F(SceneTest, CloneStartsNotCopiedMembersAfreshWhileOtherCopiesKeepTheirValue) {
    GameObject& source = scene.createObject("running");
    Running& live = source.addComponent<Running>();
    const std::string line = "line";
    live.title = "Title";
    live.service = std::make_shared<int>(7);
    live.colour = "ff0000";
    live.busy = true;
    live.current = &line;

    const Running* copy = scene.instantiate(source).getComponent<Running>();
    ASSERT_NE(copy, nullptr);
    // The plain member carries over. The wrapped ones go back to the initialiser they were
    // declared with, or to an empty value where there is none, as with service.
    EXPECT_EQ(copy->title, "Title");
    EXPECT_EQ(copy->service, nullptr);
    // Comparison of std::string is a template and does not look through the wrapper's conversion,
    // so the string is taken out by a cast first.
    EXPECT_EQ(static_cast<const std::string&>(copy->colour), "000000");
    EXPECT_FALSE(copy->busy);
    EXPECT_EQ(static_cast<const std::string*>(copy->current), nullptr);

    // Outside a clone a copy is a plain copy (a lambda's capture, a local).
    auto captured = [service = live.service] { return *service; };
    EXPECT_EQ(captured(), 7);
    const auto busy = live.busy;
    EXPECT_TRUE(busy);
    EXPECT_EQ(live.current->size(), 4u);
}

TEST_F(SceneTest, TemplateGetsHooksOnlyInItsCopiesCreatedParentFirstStartedChildFirst) {
    std::unique_ptr<GameObject> prefab = GameObject::makeTemplate("Screen");
    prefab->addComponent<Probe>(journal, "root");
    GameObject& child = prefab->createChild("Child");
    child.addComponent<Probe>(journal, "child");
    child.createChild("Leaf").addComponent<Probe>(journal, "leaf");
    EXPECT_TRUE(journal->empty());

    GameObject& copy = scene.instantiate(*prefab);
    // The whole tree is created before any part of it is enabled, so an enable hook can count on
    // every component of the copy having had its create.
    EXPECT_EQ(*journal, (Journal{"root.create", "child.create", "leaf.create", "root.enable",
                                 "child.enable", "leaf.enable"}));
    journal->clear();
    step();
    // Three probes with start, fixed, update and late each make 12.
    EXPECT_EQ(only(*journal, "").size(), 12u);
    // Opposite to creation: when a parent starts, its children have already started.
    EXPECT_EQ((Journal{(*journal)[0], (*journal)[1], (*journal)[2]}),
              (Journal{"leaf.start", "child.start", "root.start"}));
    EXPECT_EQ(copy.scene(), &scene);
    EXPECT_EQ(prefab->scene(), nullptr);
}

// --- destruction

TEST_F(SceneTest, DestroyCompletesAtEndOfFrameChildrenFirstOnce) {
    GameObject& root = scene.createObject("root");
    Probe& p = probe(root, "root");
    GameObject& child = root.createChild("child");
    probe(child, "child");
    step();
    journal->clear();
    Ref<GameObject> rootRef = root;
    Ref<GameObject> childRef = child;
    Ref<Probe> probeRef = p;

    scene.destroy(root);
    scene.destroy(root);  // already pending: nothing more
    EXPECT_TRUE(rootRef.alive());
    EXPECT_TRUE(root.isDestroying());
    EXPECT_EQ(scene.find("root"), &root);
    // root's destruction already covers the child. Its hooks must still come just once, and before
    // those of its parent.
    scene.destroy(child);
    EXPECT_TRUE(journal->empty());

    step();
    // Pending objects still take part in the whole frame; only then come the disable and destroy
    // hooks, one object at a time.
    EXPECT_EQ(*journal, (Journal{"root.fixed", "child.fixed", "root.update", "child.update",
                                 "root.late", "child.late", "child.disable", "child.destroy",
                                 "root.disable", "root.destroy"}));
    // The plain references root, child and p are dead from here on. Only the Refs may be asked,
    // and they compare equal to null once their target is gone.
    EXPECT_EQ(rootRef, nullptr);
    EXPECT_EQ(childRef, nullptr);
    EXPECT_FALSE(probeRef);
    EXPECT_EQ(scene.find("root"), nullptr);
    EXPECT_EQ(scene.rootCount(), 0u);
}

TEST_F(SceneTest, ImmediateDestroyAndComponentRemoval) {
    GameObject& object = scene.createObject("o");
    Probe& a = probe(object, "a");
    Probe& b = probe(object, "b");
    GameObject& gone = scene.createObject("gone");
    probe(gone, "g");
    step();
    journal->clear();
    Ref<Probe> aRef = a;
    Ref<GameObject> goneRef = gone;

    scene.destroy(a);
    scene.destroyImmediate(b);
    EXPECT_EQ(*journal, (Journal{"b.disable", "b.destroy"}));
    // b has left the list at once, while a stays in it until the end of the frame.
    EXPECT_EQ(object.componentCount(), 1u);
    EXPECT_TRUE(aRef.alive());
    scene.destroy(gone);
    scene.destroyImmediate(gone);  // a pending object can still go at once
    EXPECT_EQ(goneRef, nullptr);
    journal->clear();

    // A request to destroy gone was also made for the end of this frame, so the step has to cope
    // with a target that no longer exists.
    step();
    // The prefix picks out a.disable and a.destroy and leaves the frame's update entries aside.
    EXPECT_EQ(only(*journal, "a.d"), (Journal{"a.disable", "a.destroy"}));
    EXPECT_EQ(aRef, nullptr);
    EXPECT_EQ(object.componentCount(), 0u);
}

TEST_F(SceneTest, DestroyHooksMayDestroyMoreInTheSameFrame) {
    struct Chain : Probe {
        using Probe::Probe;
        // Reads as null once its target is gone, so the check in onDestroy holds whichever object
        // goes first.
        Ref<GameObject> next;
        void onDestroy() override {
            Probe::onDestroy();
            if (next) {
                // Called while the scene is already destroying objects. The same pass has to take
                // up the new request, since the test runs only one frame and then expects no
                // roots.
                scene()->destroy(*next);
            }
        }
    };
    GameObject& first = scene.createObject("first");
    GameObject& second = scene.createObject("second");
    first.addComponent<Chain>(journal, "first").next = &second;
    probe(second, "second");
    journal->clear();
    scene.destroy(first);
    step();
    EXPECT_EQ(only(*journal, "second.destroy").size(), 1u);
    EXPECT_EQ(scene.rootCount(), 0u);
}

TEST_F(SceneTest, SceneEndRunsDestroyHooks) {
    // Kept outside the block so that it can be read after the scene is gone. No frame runs and
    // nothing is destroyed by hand, so the entry can only come from the end of s.
    auto log = std::make_shared<Journal>();
    {
        ManualClock c;
        Scene s(c);
        s.createObject("a").addComponent<Probe>(log, "a");
    }
    EXPECT_EQ(only(*log, "a.destroy").size(), 1u);
}

}  // namespace
}  // namespace quorva::engine
