/*
 * Pins down the object tree: lookup by name, sibling order, active state, reparenting, and the
 * rotation and placement maths. Objects are created through a scene or a parent and are held here
 * only by reference or pointer, since the scene owns them. World values are derived from the chain
 * of parents and cached, so the last test counts computations to show that a change makes stale
 * only the objects at and below it. Rotations turn about z first, then x, then y, and the expected
 * vectors depend on that order.
 */
#include "platform/engine/GameObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/ManualClock.h"
#include "platform/engine/Scene.h"

namespace quorva::engine {
namespace {

// Lists names in sibling order, which is what the order tests compare.
std::vector<std::string> childNames(const GameObject& parent) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < parent.childCount(); ++i) {
        names.push_back(parent.child(i)->name());
    }
    return names;
}

// Sines and cosines in float leave small errors, so each axis is allowed 0.0001.
void expectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class GameObjectTest : public ::testing::Test {
  protected:
    // The scene is constructed from the clock, so this order must stay.
    ManualClock clock;
    Scene scene{clock};
};

TEST_F(GameObjectTest, FindsDescendantsDepthFirstSelfFirstInactiveIncluded) {
    // root(A) -> [x(B) -> [y(Target)], Target(hidden)]
    GameObject& root = scene.createObject("Target");
    GameObject& b = root.createChild("B");
    GameObject& deep = b.createChild("Target");
    GameObject& hidden = root.createChild("Hidden");
    hidden.setActive(false);
    GameObject& underHidden = hidden.createChild("Leaf");

    // The object itself counts as a match, which is why the same name gives the root here and the
    // deeper object when searched from B.
    EXPECT_EQ(root.findDescendant("Target"), &root);
    EXPECT_EQ(b.findDescendant("Target"), &deep);
    // Found although its parent is inactive; this search ignores the active state.
    EXPECT_EQ(root.findDescendant("Leaf"), &underHidden);
    EXPECT_EQ(root.findDescendant("Missing"), nullptr);
    EXPECT_EQ(root.findChild("Target"), nullptr);  // direct children only
    EXPECT_EQ(root.findChild("Hidden"), &hidden);
}

TEST_F(GameObjectTest, SceneFindSkipsInactiveUnlessAsked) {
    scene.createObject("Other");
    GameObject& layer = scene.createObject("Layers").createChild("AllPanel");
    GameObject& hiddenRoot = scene.createObject("Dormant");
    hiddenRoot.setActive(false);
    // Its own flag is still on. It is hidden only by its root, and that is enough for a plain
    // scene search to pass it over.
    GameObject& inHidden = hiddenRoot.createChild("Empty Object");

    EXPECT_EQ(scene.find("AllPanel"), &layer);
    EXPECT_EQ(scene.find("Empty Object"), nullptr);
    EXPECT_EQ(scene.find("Empty Object", true), &inHidden);
    EXPECT_EQ(scene.find("Nope", true), nullptr);
}

TEST_F(GameObjectTest, SiblingOrderOperations) {
    struct Row {
        const char* what;
        std::function<void(GameObject&)> op;
        std::vector<std::string> order;
    };
    // The index is the position after the move. Taking a out of a, b, c, d and putting it at 2
    // gives b, c, a, d, and an index past the end means last.
    const Row rows[] = {
        {"first", [](GameObject& p) { p.child(2)->setAsFirstSibling(); }, {"c", "a", "b", "d"}},
        {"last", [](GameObject& p) { p.child(0)->setAsLastSibling(); }, {"b", "c", "d", "a"}},
        {"index up", [](GameObject& p) { p.child(0)->setSiblingIndex(2); }, {"b", "c", "a", "d"}},
        {"index down", [](GameObject& p) { p.child(3)->setSiblingIndex(1); }, {"a", "d", "b", "c"}},
        {"index past end",
         [](GameObject& p) { p.child(1)->setSiblingIndex(99); },
         {"a", "c", "d", "b"}},
    };
    for (const auto& row : rows) {
        // Each row needs fresh children, since the operations reorder them.
        GameObject& parent = scene.createObject("parent");
        for (const char* n : {"a", "b", "c", "d"}) {
            parent.createChild(n);
        }
        row.op(parent);
        EXPECT_EQ(childNames(parent), row.order) << row.what;
        // One past the last child gives null, not an error.
        EXPECT_EQ(parent.child(4), nullptr);
        scene.destroyImmediate(parent);
    }
}

TEST_F(GameObjectTest, ActiveInHierarchyFollowsAncestors) {
    GameObject& a = scene.createObject("a");
    GameObject& b = a.createChild("b");
    GameObject& c = b.createChild("c");
    b.setActive(false);
    EXPECT_TRUE(a.activeInHierarchy());
    EXPECT_FALSE(c.activeInHierarchy());
    // The object's own flag isn't touched by an inactive ancestor; only the combined state
    // changes.
    EXPECT_TRUE(c.activeSelf());

    // Moving out from under the inactive parent takes effect at once, and moving back hides it
    // again.
    c.setParent(&a);
    EXPECT_TRUE(c.activeInHierarchy());
    c.setParent(&b, false);
    EXPECT_FALSE(c.activeInHierarchy());
    // A child created below an inactive parent starts out hidden and appears with it.
    GameObject& late = b.createChild("late");
    EXPECT_FALSE(late.activeInHierarchy());
    b.setActive(true);
    EXPECT_TRUE(late.activeInHierarchy());
    EXPECT_TRUE(c.activeInHierarchy());
}

TEST_F(GameObjectTest, SetParentRefusesCyclesAndKeepsOrderOfNewParent) {
    GameObject& a = scene.createObject("a");
    GameObject& b = a.createChild("b");
    // Putting a below its own child would cut both off in a loop. The call is ignored and both
    // links stay as they were.
    a.setParent(&b);
    EXPECT_EQ(a.parent(), nullptr);
    EXPECT_EQ(b.parent(), &a);
    a.setParent(&a);
    EXPECT_EQ(a.parent(), nullptr);

    GameObject& holder = scene.createObject("holder");
    holder.createChild("first");
    b.setParent(&holder);
    // The moved object goes after the children already there, and the old parent no longer lists
    // it.
    EXPECT_EQ(childNames(holder), (std::vector<std::string>{"first", "b"}));
    EXPECT_EQ(a.childCount(), 0u);
}

TEST_F(GameObjectTest, ScreenAxisRotationTurnsCounterClockwise) {
    struct Row {
        Vector3 euler;
        Vector3 input;
        Vector3 expected;
    };
    // Angles are in degrees. For -30 about z, (1,0,0) becomes (cos 30, -sin 30) = (0.866, -0.5);
    // 0.5235988 is 30 degrees in radians. Ninety about x takes y to z, and ninety about y takes x
    // to -z.
    const Row rows[] = {
        {{0, 0, 90}, {1, 0, 0}, {0, 1, 0}},
        {{0, 0, -30}, {1, 0, 0}, {std::cos(0.5235988f), -0.5f, 0}},
        {{0, 0, 180}, {0, 1, 0}, {0, -1, 0}},
        {{90, 0, 0}, {0, 1, 0}, {0, 0, 1}},
        {{0, 90, 0}, {1, 0, 0}, {0, 0, -1}},
        // z first, then x, then y: (1,0,0) -z90-> (0,1,0) -x90-> (0,0,1) -y90-> (1,0,0)
        {{90, 90, 90}, {1, 0, 0}, {1, 0, 0}},
        // and (0,1,0) -z90-> (-1,0,0) -x90-> (-1,0,0) -y90-> (0,0,1)
        {{90, 90, 90}, {0, 1, 0}, {0, 0, 1}},
    };
    for (const auto& row : rows) {
        expectNear(Quaternion::fromEuler(row.euler) * row.input, row.expected);
    }
}

TEST_F(GameObjectTest, EulerAnglesSurviveTheQuaternionRoundTrip) {
    // With x at 90 the y and z turns share one axis, so many triples describe the same rotation;
    // 89 is just short of that.
    const Vector3 angles[] = {{0, 0, 30}, {10, 20, 30}, {-45, 100, 200}, {89, 0, 45}, {90, 10, 0}};
    const Vector3 probes[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (const auto& euler : angles) {
        const Quaternion back = Quaternion::fromEuler(Quaternion::fromEuler(euler).toEuler());
        // Compares what the rotations do to the three axes and not the angles, because toEuler may
        // rightly return other numbers.
        for (const auto& p : probes) {
            expectNear(back * p, Quaternion::fromEuler(euler) * p);
        }
    }
}

TEST_F(GameObjectTest, ReparentingKeepsWorldPlacementOrLocalValues) {
    GameObject& from = scene.createObject("from");
    from.setLocalPosition({10, 0, 0});
    GameObject& to = scene.createObject("to");
    to.setLocalPosition({0, 5, 0});
    to.setLocalEulerAngles({0, 0, 90});
    // Equal x and y scale means a child turned about z isn't skewed, so its world scale can be
    // kept exactly.
    to.setLocalScale({2, 2, 1});

    GameObject& kept = from.createChild("kept");
    kept.setLocalPosition({1, 0, 0});
    kept.setLocalEulerAngles({0, 0, 30});
    const Vector3 world = kept.position();
    // World (11,0,0) is (11,-5,0) from the new parent. Turned back by 90 degrees and halved, that
    // gives a local position of (-2.5,-5.5,0). The local angle becomes 30 - 90 = -60 and the local
    // scale 1 / 2.
    kept.setParent(&to, true);
    expectNear(kept.position(), world);
    expectNear(kept.eulerAngles(), {0, 0, 30});
    expectNear(kept.lossyScale(), {1, 1, 1});
    expectNear(kept.localScale(), {0.5f, 0.5f, 1});

    GameObject& plain = from.createChild("plain");
    plain.setLocalPosition({1, 0, 0});
    plain.setParent(&to, false);
    expectNear(plain.localPosition(), {1, 0, 0});
    // (1,0,0) scaled by 2, turned 90 degrees, then moved by (0,5,0).
    expectNear(plain.position(), {0, 7, 0});

    // Sets the world position, so the local one is worked out backwards through the parent: (3,-2)
    // from it, turned back to (-2,-3), halved to (-1,-1.5).
    plain.setPosition({3, 3, 0});
    expectNear(plain.position(), {3, 3, 0});
}

// root -> parent (10, 0) -> child (1, 0) -> leaf (0, 1); each row changes the tree once its
// world placements are known, then reads every placement again, counting what is computed.
TEST_F(GameObjectTest, WorldPlacementsFollowChangesAndAreComputedOnlyAgainWhenStale) {
    struct Tree {
        GameObject* root;
        GameObject* parent;
        GameObject* child;
        GameObject* leaf;
    };
    struct Row {
        const char* what;
        std::function<void(Tree&)> change;
        Vector3 child;
        Vector3 leaf;
        // World placements computed by the second round of reads. One computation serves position,
        // rotation and scale together, so the number counts objects and not reads.
        std::uint64_t computed;
    };
    const Row rows[] = {
        {"nothing", [](Tree&) {}, {11, 0, 0}, {11, 1, 0}, 0},
        {"the same position again",
         [](Tree& t) {
             // Setting an equal value must not mark anything stale.
             t.parent->setLocalPosition({10, 0, 0});
         },
         {11, 0, 0},
         {11, 1, 0},
         0},
        {"parent moves",
         [](Tree& t) {
             // Parent, child and leaf are computed again; the root above them keeps its cached
             // placement.
             t.parent->setLocalPosition({20, 0, 0});
         },
         {21, 0, 0},
         {21, 1, 0},
         3},
        {"parent turns a quarter",
         [](Tree& t) {
             // The child's offset (1,0) turns into (0,1), giving (10,1). The leaf's offset (0,1)
             // turns into (-1,0), giving (9,1).
             t.parent->setLocalEulerAngles({0, 0, 90});
         },
         {10, 1, 0},
         {9, 1, 0},
         3},
        {"parent doubles",
         [](Tree& t) {
             // The offsets double as well: the child is at 10 + 2 = 12 and the leaf 2 above it.
             t.parent->setLocalScale({2, 2, 1});
         },
         {12, 0, 0},
         {12, 2, 0},
         3},
        {"root moves",
         [](Tree& t) {
             t.root->setPosition({0, 5, 0});
         },
         {11, 5, 0},
         {11, 6, 0},
         4},
        {"leaf moves",
         [](Tree& t) {
             t.leaf->setLocalPosition({0, 2, 0});
         },
         {11, 0, 0},
         {11, 2, 0},
         1},
        {"child under root, local values kept",
         [](Tree& t) { t.child->setParent(t.root, false); },
         {1, 0, 0},
         {1, 1, 0},
         2},
        {"child under root, world placement kept",
         [](Tree& t) { t.child->setParent(t.root, true); },
         {11, 0, 0},
         {11, 1, 0},
         2},
        {"parent hidden, moved, shown",
         [](Tree& t) {
             t.parent->setActive(false);
             // Moving while hidden still marks the placements stale, and hiding and showing add no
             // further work: the count is the same as for a plain move.
             t.parent->setLocalPosition({30, 0, 0});
             t.parent->setActive(true);
         },
         {31, 0, 0},
         {31, 1, 0},
         3},
    };
    for (const Row& row : rows) {
        Tree t{};
        t.root = &scene.createObject("root");
        t.parent = &t.root->createChild("parent");
        t.parent->setLocalPosition({10, 0, 0});
        t.child = &t.parent->createChild("child");
        t.child->setLocalPosition({1, 0, 0});
        t.leaf = &t.child->createChild("leaf");
        t.leaf->setLocalPosition({0, 1, 0});
        // Reads every object from the root down, so the whole tree is up to date afterwards.
        const auto readAll = [&] {
            for (GameObject* o : {t.root, t.parent, t.child, t.leaf}) {
                (void)o->position();
                (void)o->rotation();
                (void)o->lossyScale();
            }
        };
        // Fills the caches first; otherwise the second round would count first-time work too.
        readAll();
        row.change(t);
        // Taken after the change, so whatever the change itself computes isn't counted.
        const std::uint64_t before = GameObject::worldComputations();
        readAll();
        EXPECT_EQ(GameObject::worldComputations() - before, row.computed) << row.what;
        expectNear(t.child->position(), row.child);
        expectNear(t.leaf->position(), row.leaf);
        // The position reads just above must be served from the cache, so the count hasn't moved.
        EXPECT_EQ(GameObject::worldComputations() - before, row.computed) << row.what << " again";
        // Takes the whole tree with it, so rows don't pile up in the scene.
        scene.destroyImmediate(*t.root);
    }
}

}  // namespace
}  // namespace quorva::engine
