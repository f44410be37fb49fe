/*
 * Drives the commands that open and close screens by dispatching events to a context and looking
 * at what appears below its object. Adding looks for a template in the built-in resources and then
 * in the packs, places an instance under the chosen parent and registers it by name in the
 * context's prefab model. Removing frees the name at once, while the object itself lasts until the
 * frame ends, so several tests check once before and once after stepping a frame. Failed requests
 * are recognised by their log lines.
 */
#include <gtest/gtest.h>

#include "common/context/DataItems.h"
#include "common/context/EventNames.h"
#include "tests/common/screens/ScreensFixture.h"

namespace quorva::common::testing {
namespace {

// Arguments left out stay empty strings, which stand for no base path and no parent layer.
protocol::PrefabItem item(std::string name, std::string url, std::string resourceBase = {},
                          std::string packBase = {}, std::string layer = {}) {
    protocol::PrefabItem p;
    p.Name = std::move(name);
    p.Url = std::move(url);
    p.ResourceBaseUrl = std::move(resourceBase);
    p.AssetBundleBaseUrl = std::move(packBase);
    p.ParentLayerName = std::move(layer);
    return p;
}

TEST(AddPrefab, FindsTheTemplateInResourcesThenInThePacks) {
    struct Row {
        const char* name;
        protocol::PrefabItem item;
        const char* builtIn;             // path of the one built-in template, if any
        const char* inPack;              // asset path of the one pack template, if any
        const char* madeFrom;            // "resources", "pack" or none
        std::vector<std::string> asked;  // asset paths asked of the packs
    };
    // Base and Url are joined with a slash, and the pack path also gets ".prefab": "Packs" and
    // "Lobby/A" ask for "Packs/Lobby/A.prefab". In the third row a built-in template exists at
    // "Lobby/A", but the base makes the command look for "Prefabs/Lobby/A", so it goes on to the
    // pack.
    const Row rows[] = {
        {"built-in by Url", item("A", "Lobby/A", "", "Packs"), "Lobby/A", nullptr, "resources", {}},
        {"built-in under its base",
         item("A", "Lobby/A", "Prefabs", "Packs"),
         "Prefabs/Lobby/A",
         nullptr,
         "resources",
         {}},
        {"base not matching falls to the pack",
         item("A", "Lobby/A", "Prefabs", "Packs"),
         "Lobby/A",
         "Packs/Lobby/A.prefab",
         "pack",
         {"Packs/Lobby/A.prefab"}},
        {"pack only",
         item("A", "Lobby/A", "", "Packs"),
         nullptr,
         "Packs/Lobby/A.prefab",
         "pack",
         {"Packs/Lobby/A.prefab"}},
        {"nowhere",
         item("A", "Lobby/A", "", "Packs"),
         nullptr,
         nullptr,
         nullptr,
         {"Packs/Lobby/A.prefab"}},
    };
    for (const auto& row : rows) {
        Screens t;
        if (row.builtIn != nullptr) {
            t.builtIn(row.builtIn);
        }
        if (row.inPack != nullptr) {
            t.packs->templates[row.inPack] = "from pack";
        }
        auto& m = t.module("FriendModule");
        LogLines log;

        m.Dispatcher().dispatch(PrefabEvent::ADD_ITEM, row.item);

        engine::GameObject* shown = Screens::prefabs(m).Prefab("A");
        // Compared before the rows part ways, because a failed lookup must also have asked the
        // packs, and a built-in hit must not have asked them.
        EXPECT_EQ(t.packs->asked, row.asked) << row.name;
        if (row.madeFrom == nullptr) {
            EXPECT_EQ(shown, nullptr) << row.name;
            EXPECT_TRUE(log.has("Prefab Not Found:: A Url:: Lobby/A ResourceBaseUrl::"))
                << row.name;
            continue;
        }
        ASSERT_NE(shown, nullptr) << row.name;
        EXPECT_EQ(shown->name(), "Lobby/A") << row.name;  // named by Url, registered by Name
        EXPECT_EQ(shown->parent(), &m.gameObject()) << row.name;
        // A child called "from pack" marks an instance of the pack template, so a built-in one
        // must not have it.
        EXPECT_EQ(shown->findChild("from pack") != nullptr, std::string(row.madeFrom) == "pack")
            << row.name;
    }
}

TEST(AddPrefab, ParentLayerIsTheFirstMatchOfADepthFirstWalk) {
    struct Row {
        const char* layer;
        const char* parentPath;  // "a/b": names from the context object down
    };
    // An unknown or empty layer name falls back to the context object, which gives the empty path.
    const Row rows[] = {
        {"Layer", "Top/Layer"}, {"Top", "Top"}, {"Missing", ""}, {"", ""},
        {"FriendModule", ""},  // the context object itself comes first
    };
    for (const auto& row : rows) {
        Screens t;
        t.builtIn("P");
        auto& m = t.module("FriendModule");
        // Two objects are named "Layer". "Top" is created first, so a depth-first walk meets the
        // one inside it before the one directly below the context object, which a search level by
        // level would have picked.
        auto& top = m.gameObject().createChild("Top");
        top.createChild("Layer");
        m.gameObject().createChild("Layer");

        auto p = item("P", "P", "", "", row.layer);
        m.Dispatcher().dispatch(PrefabEvent::ADD_ITEM, p);

        auto* shown = Screens::prefabs(m).Prefab("P");
        ASSERT_NE(shown, nullptr) << row.layer;
        std::string path;
        // Climbs from the screen's parent and puts each name in front, so "Layer" and then "Top"
        // give "Top/Layer". The climb ends at the context object, so the screen must sit somewhere
        // below it.
        for (auto* at = shown->parent(); at != &m.gameObject(); at = at->parent()) {
            path = path.empty() ? at->name() : at->name() + "/" + path;
        }
        EXPECT_EQ(path, row.parentPath) << row.layer;
        EXPECT_EQ(shown->localScale().x, 1.0f);
    }
}

// Module roots sit in a layer from the time they load; the one that opens a
// screen moves in front of what others opened there since.
TEST(AddPrefab, AModuleThatOpensAScreenComesToTheFrontOfItsLayer) {
    Screens t;
    t.builtIn("P");
    auto& layer = t.s.mainObject.createChild("MainUILayer");
    auto& a = t.s.addModule<ScreenModuleView>("A", &layer);
    auto& b = t.s.addModule<ScreenModuleView>("B", &layer);
    layer.createChild("Chat");  // a screen the main context opened later
    // Lists the layer's children in order. The last name is the one in front.
    const auto order = [&] {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < layer.childCount(); ++i) {
            names.push_back(layer.child(i)->name());
        }
        return names;
    };
    ASSERT_EQ(order(), (std::vector<std::string>{"A", "B", "Chat"}));

    // The new screen goes below A's own root, so the layer keeps its three children and only their
    // order changes.
    a.Dispatcher().dispatch(PrefabEvent::ADD_ITEM, item("P", "P"));
    EXPECT_EQ(order(), (std::vector<std::string>{"B", "Chat", "A"}));
    b.Dispatcher().dispatch(PrefabEvent::ADD_ITEM, item("P", "P"));
    EXPECT_EQ(order(), (std::vector<std::string>{"Chat", "A", "B"}));

    const auto* mainParent = t.s.mainObject.parent();
    t.s.main.Dispatcher().dispatch(PrefabEvent::ADD_ITEM, item("P", "P"));
    EXPECT_EQ(t.s.mainObject.parent(), mainParent) << "the main context stays where it is";
}

TEST(AddPrefab, OneInstancePerNamePerContext) {
    Screens t;
    t.builtIn("P");
    auto& a = t.module("A");
    auto& b = t.module("B");
    // The second add to `a` finds the name taken and makes nothing. `b` has a model of its own and
    // gets a separate instance of the same template.
    const auto p = item("P", "P");

    a.Dispatcher().dispatch(PrefabEvent::ADD_ITEM, p);
    a.Dispatcher().dispatch(PrefabEvent::ADD_ITEM, p);
    b.Dispatcher().dispatch(PrefabEvent::ADD_ITEM, p);

    EXPECT_EQ(a.gameObject().childCount(), 1u);
    EXPECT_EQ(b.gameObject().childCount(), 1u);
    EXPECT_NE(Screens::prefabs(a).Prefab("P"), Screens::prefabs(b).Prefab("P"));
}

TEST(AddPrefab, NameResolvesInTheActiveVariantOnly) {
    Screens t;
    t.builtIn("Lobby/Friend");
    auto& m = t.module("FriendModule");
    auto& views = *m.Context()->injector().get<IViewModel>();
    auto view = std::make_shared<protocol::ViewItem>();
    view->Id = "1";
    // The ADD event carries just a name, so the Url has to come from an item in the active view.
    // Adding the view is not enough: the name resolves only after SetActiveViewItem.
    view->Prefabs = std::vector<protocol::PrefabItem>{item("FriendPrefab", "Lobby/Friend")};
    views.ADD(view);
    LogLines log;

    m.Dispatcher().dispatch(PrefabEvent::ADD, std::string("FriendPrefab"));  // no active view
    EXPECT_EQ(Screens::prefabs(m).Prefab("FriendPrefab"), nullptr);
    EXPECT_TRUE(log.has("   ...AddPrefabCommand::Execute Error - FriendPrefab FriendModule "));

    views.SetActiveViewItem("1");
    m.Dispatcher().dispatch(PrefabEvent::ADD, std::string("FriendPrefab"));
    // An empty name resolves to nothing even with an active view. It is logged in the place of the
    // name, hence the two spaces in the line expected below.
    m.Dispatcher().dispatch(PrefabEvent::ADD, std::string(""));
    EXPECT_NE(Screens::prefabs(m).Prefab("FriendPrefab"), nullptr);
    EXPECT_TRUE(log.has("   ...AddPrefabCommand::Execute Error -  FriendModule "));
}

TEST(RemovePrefab, RemovesTheLiveScreenAndAllowsANewOneInTheSameFrame) {
    Screens t;
    t.builtIn("P");
    auto& m = t.module("M");
    const auto p = item("P", "P");
    m.Dispatcher().dispatch(PrefabEvent::ADD_ITEM, p);
    // A Ref compares equal to null once its object is destroyed, so it can be checked after the
    // frame, when a plain pointer would dangle.
    engine::Ref<engine::GameObject> first(Screens::prefabs(m).Prefab("P"));

    m.Dispatcher().dispatch(PrefabEvent::REMOVE_ITEM, p);
    m.Dispatcher().dispatch(PrefabEvent::ADD_ITEM, p);
    engine::Ref<engine::GameObject> second(Screens::prefabs(m).Prefab("P"));

    // Both objects exist at this point, because the removed one waits for the end of the frame.
    // Its late destruction must not take away the entry that the second one now holds under the
    // same name.
    ASSERT_TRUE(first && second);
    EXPECT_NE(first.get(), second.get());
    t.s.frame();
    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(Screens::prefabs(m).Prefab("P"), second.get());
}

TEST(RemovePrefab, NamesWithoutAScreenOnlyLog) {
    struct Row {
        const char* name;
        std::any data;
        std::vector<std::string> lines;  // after the context line
    };
    // An empty name logs one line more than an unknown one. The number 42 is neither an item nor a
    // string, so the command stops before it has a name to print.
    const Row rows[] = {
        {"empty",
         std::string(""),
         {"RemovePrefabCommand:: ", "RemovePrefabCommand:: no prefab named ",
          "RemovePrefabCommand::4 somethingwrong"}},
        {"never added",
         std::string("Ghost"),
         {"RemovePrefabCommand:: Ghost", "RemovePrefabCommand:: no prefab named Ghost"}},
        {"other data", 42, {"RemovePrefabCommand:: needs a PrefabItem or a screen name"}},
    };
    for (const auto& row : rows) {
        Screens t;
        auto& m = t.module("M");
        LogLines log;
        // Sent by the raw key because the payload is a std::any whose content changes type from
        // row to row.
        m.Dispatcher().dispatch(PrefabEvent::REMOVE.key(), row.data);
        // The context line comes first and is checked on its own, so it is left out here. Skipping
        // it relies on at least one line having been logged.
        std::vector<std::string> lines(log.lines.begin() + 1, log.lines.end());
        EXPECT_EQ(log.lines.front(), "RemovePrefabCommand:: Context Name:: M") << row.name;
        EXPECT_EQ(lines, row.lines) << row.name;
    }
}

TEST(AddPrefab, ScreenWhoseParentWentCountsAsAbsent) {
    Screens t;
    auto frame = engine::GameObject::makeTemplate("Frame");
    // The frame screen brings the layer that the game screen names as its parent, so the frame has
    // to be opened first for the game screen to land inside it.
    frame->createChild("GameLayer");
    t.resources->addTemplate("Frame", std::move(frame));
    t.builtIn("Game");
    auto& m = t.module("Room");
    m.Dispatcher().dispatch(PrefabEvent::ADD_ITEM, item("RoomFramePrefab", "Frame"));
    m.Dispatcher().dispatch(PrefabEvent::ADD_ITEM, item("GamePrefab", "Game", "", "", "GameLayer"));
    engine::Ref<engine::GameObject> game(Screens::prefabs(m).Prefab("GamePrefab"));
    ASSERT_TRUE(game);
    ASSERT_EQ(game->parent()->name(), "GameLayer");

    // Only the frame is named here, but the game screen sits inside it and shares its end. The
    // model must report the game screen as absent straight away, although its object lasts until
    // the frame is over.
    m.Dispatcher().dispatch(PrefabEvent::REMOVE, std::string("RoomFramePrefab"));
    EXPECT_EQ(Screens::prefabs(m).Prefab("GamePrefab"), nullptr);  // going with its frame
    t.s.frame();
    EXPECT_EQ(game, nullptr);

    m.Dispatcher().dispatch(PrefabEvent::ADD_ITEM, item("GamePrefab", "Game", "", "", "GameLayer"));
    ASSERT_NE(Screens::prefabs(m).Prefab("GamePrefab"), nullptr);
    // "GameLayer" went with the frame, so the layer is no longer found and the new screen lands on
    // the context object.
    EXPECT_EQ(Screens::prefabs(m).Prefab("GamePrefab")->parent(), &m.gameObject());
}

TEST(PrefabModel, ClearDispatchesARemovalPerScreen) {
    Screens t;
    t.builtIn("P");
    t.builtIn("Q");
    auto& m = t.module("M");
    m.Dispatcher().dispatch(PrefabEvent::ADD_ITEM, item("P", "P"));
    m.Dispatcher().dispatch(PrefabEvent::ADD_ITEM, item("Q", "Q"));

    // The removals take effect before this returns, so both names are gone at once. The objects
    // leave the tree only with the next frame.
    Screens::prefabs(m).CLEAR();

    EXPECT_EQ(Screens::prefabs(m).Prefab("P"), nullptr);
    EXPECT_EQ(Screens::prefabs(m).Prefab("Q"), nullptr);
    t.s.frame();
    EXPECT_EQ(m.gameObject().childCount(), 0u);
}

struct Controller : engine::Component {};

TEST(ViewComponentAdd, MakesOnlyClassesOfTheFactoryTable) {
    Screens t;
    // Registered under the full dotted name, while the first event below gives only its last part.
    // The lookup must match the two.
    t.components->add<Controller>("Assets.Quorva.ShopModule.Views.ShopViewController");
    auto& m = t.module("ShopModule");

    m.Dispatcher().dispatch(ViewComponentEvent::ADD,
                            ViewComponentItem{"ShopViewController", "ShopViewController", {}});
    // The table has no such class, so nothing is made, not even an empty object, and the child
    // count stays at 1.
    m.Dispatcher().dispatch(ViewComponentEvent::ADD,
                            ViewComponentItem{"Nothing", "Assets.Quorva.NoSuchView", {}});

    ASSERT_EQ(m.gameObject().childCount(), 1u);
    auto* made = m.gameObject().child(0);
    EXPECT_EQ(made->name(), "ShopViewController");
    EXPECT_NE(made->getComponent<Controller>(), nullptr);
}

}  // namespace
}  // namespace quorva::common::testing
