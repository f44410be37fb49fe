/*
 * Covers how components and built-in resources are found by name. The factory maps dotted names to
 * makers: it looks for the full name first and then for the part after the last dot, and it
 * creates components either alone or on an object. Refusals return a null or false result and
 * leave one log line each, which the tests collect by swapping the log sink. Resources keeps
 * templates and typed values by path, and copies a template into a scene on request.
 */
#include "platform/engine/ComponentFactory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/ManualClock.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"
#include "platform/log/Log.h"

namespace quorva::engine {
namespace {

// The flag shows whether the create hook ran, which the returned pointer alone can't.
struct DiceContextView : Component {
    bool created = false;
    void onCreate() override { created = true; }
};
// Registered with the same last name part as DiceContextView, so that a plain name fits two
// entries.
struct OtherDiceContextView : Component {};
struct RegisterViewController : Component {};

// Collects log lines while it lives. The sink holds a pointer to this object and is shared by the
// whole program, so use one at a time and don't copy or move it.
class LogCapture {
  public:
    LogCapture() {
        log::setSink([this](log::Level, std::string_view line) { lines.emplace_back(line); });
    }
    // Takes the sink away before lines is destroyed; a later log call would otherwise write into a
    // dead object.
    ~LogCapture() { log::setSink({}); }
    std::vector<std::string> lines;
};

class ComponentFactoryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The order of these calls matters: the first entry with a given plain name is the one
        // that plain lookups return.
        ASSERT_TRUE(factory.add<DiceContextView>("Assets.Quorva.DiceModule.DiceContextView"));
        ASSERT_TRUE(factory.add<OtherDiceContextView>("Plugins.Other.DiceContextView"));
        ASSERT_TRUE(factory.add<RegisterViewController>(
            "Assets.Quorva.RegisterModule.Views.DefaultView.RegisterViewController"));
    }
    // The scene is built on the clock, so the clock must be declared first and destroyed last.
    ManualClock clock;
    Scene scene{clock};
    ComponentFactory factory;
};

TEST_F(ComponentFactoryTest, ResolvesFullNameThenPlainName) {
    struct Row {
        const char* name;
        std::string resolved;
    };
    // A wrong prefix doesn't prevent a match: Elsewhere.RegisterViewController fails as a full
    // name and is then found by its last part. The Missing row fails both ways and resolves to an
    // empty string.
    const Row rows[] = {
        {"Assets.Quorva.DiceModule.DiceContextView", "Assets.Quorva.DiceModule.DiceContextView"},
        {"Plugins.Other.DiceContextView", "Plugins.Other.DiceContextView"},
        {"DiceContextView", "Assets.Quorva.DiceModule.DiceContextView"},  // first added wins
        {"RegisterViewController",
         "Assets.Quorva.RegisterModule.Views.DefaultView.RegisterViewController"},
        {"Elsewhere.RegisterViewController",
         "Assets.Quorva.RegisterModule.Views.DefaultView.RegisterViewController"},
        {"Assets.Quorva.DiceModule.Missing", ""},
        {"", ""},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(factory.resolve(row.name), row.resolved) << row.name;
        EXPECT_EQ(factory.contains(row.name), !row.resolved.empty()) << row.name;
    }
}

TEST_F(ComponentFactoryTest, AddsKnownComponentsWithTheirCreateHook) {
    GameObject& object = scene.createObject("DiceModule");
    Component* added = factory.addTo(object, "Assets.Quorva.DiceModule.DiceContextView");
    ASSERT_NE(added, nullptr);
    auto* dice = dynamic_cast<DiceContextView*>(added);
    ASSERT_NE(dice, nullptr);
    // The hook has already run by the time addTo returns.
    EXPECT_TRUE(dice->created);
    EXPECT_NE(
        dynamic_cast<RegisterViewController*>(factory.addTo(object, "RegisterViewController")),
        nullptr);
    EXPECT_EQ(object.componentCount(), 2u);
}

TEST_F(ComponentFactoryTest, UnknownNameIsRefusedWithALogLineAndCreatesNothing) {
    GameObject& object = scene.createObject("o");
    LogCapture capture;
    EXPECT_EQ(factory.addTo(object, "Assets.Quorva.NoSuchView"), nullptr);
    EXPECT_EQ(factory.create("NoSuchView"), nullptr);
    EXPECT_EQ(object.componentCount(), 0u);
    // One line for each refused call. The first must carry the name that was asked for, so that a
    // bad template can be traced.
    ASSERT_EQ(capture.lines.size(), 2u);
    EXPECT_NE(capture.lines[0].find("Assets.Quorva.NoSuchView"), std::string::npos);
}

TEST_F(ComponentFactoryTest, RefusesDuplicatesAndEmptyEntries) {
    LogCapture capture;
    // Four refusals: a name already taken, an empty name, a name whose part after the last dot is
    // empty, and a null maker.
    EXPECT_FALSE(factory.add<OtherDiceContextView>("Assets.Quorva.DiceModule.DiceContextView"));
    EXPECT_FALSE(factory.add("", [] { return std::make_unique<DiceContextView>(); }));
    EXPECT_FALSE(
        factory.add("Assets.Trailing.", [] { return std::make_unique<DiceContextView>(); }));
    EXPECT_FALSE(factory.add("Assets.NoMaker", nullptr));
    EXPECT_EQ(capture.lines.size(), 4u);
    GameObject& object = scene.createObject("o");
    // The refused duplicate didn't replace the first entry, which still makes its own type.
    EXPECT_NE(dynamic_cast<DiceContextView*>(
                  factory.addTo(object, "Assets.Quorva.DiceModule.DiceContextView")),
              nullptr);
}

// --- built-in resources

struct Picture {
    int width;
};

TEST(Resources, TemplatesAndPicturesByPath) {
    Resources resources;
    auto prefab = GameObject::makeTemplate("WaitingPrefab");
    // The child shows later that instantiate copies the whole tree and not just its root.
    prefab->createChild("Dots");
    resources.addTemplate("Prefabs/WaitingPrefab", std::move(prefab));
    resources.add("Images/defaultAvatar", std::make_shared<const Picture>(Picture{64}));

    EXPECT_EQ(resources.findTemplate("Prefabs/WaitingPrefab")->name(), "WaitingPrefab");
    EXPECT_EQ(resources.findTemplate("MobileView/Prefabs/ConnectFailPrefab"), nullptr);
    // Templates and typed values are kept apart: an exact path of the other kind finds nothing,
    // here and in the last lookup below.
    EXPECT_EQ(resources.findTemplate("Images/defaultAvatar"), nullptr);
    EXPECT_EQ(resources.find<Picture>("Images/defaultAvatar")->width, 64);
    EXPECT_EQ(resources.find<Picture>("Images/notAvailable"), nullptr);
    EXPECT_EQ(resources.find<Picture>("Prefabs/WaitingPrefab"), nullptr);

    ManualClock clock;
    Scene scene(clock);
    GameObject& parent = scene.createObject("AllPanel");
    // The copy is placed under the given parent. A missing path gives null and no object.
    GameObject* copy = resources.instantiate(scene, "Prefabs/WaitingPrefab", &parent);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->parent(), &parent);
    EXPECT_NE(copy->findChild("Dots"), nullptr);
    EXPECT_EQ(resources.instantiate(scene, "Prefabs/Missing"), nullptr);
}

}  // namespace
}  // namespace quorva::engine
