/*
 * Drives a module from its START event through loading view descriptions and packs to its
 * auto-load screens, and compares the exact order of events. Most tests put a recording loader in
 * place of the real one and dispatch the completions by hand, which lets them choose when a load
 * ends. The last test uses the real loader, HTTP client and pack cache against a host started in
 * the test. In both cases the fixture's list holds the events, while the state machine is asked
 * directly for its state.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "common/assets/AssetBundleModel.h"
#include "common/config/ConfigItem.h"
#include "platform/assets/PackCache.h"
#include "platform/assets/PackFormat.h"
#include "platform/http/CurlHttpClient.h"
#include "tests/common/lifecycle/LifecycleFixture.h"
#include "tests/support/Poll.h"
#include "tools/devserver/http/ConfigHost.h"

namespace quorva::common::testing {
namespace {

namespace fs = std::filesystem;

// A loader that only notes what it is asked; with completeAtOnce the view
// descriptions are "in" inside the call, as with an empty list.
struct FakeAssetService : IQuorvaAssetService {
    // Each module gets its own loader from its injector, so the switch and the record are static
    // to be within a test's reach. Calls of several modules therefore land in one list.
    static inline bool completeAtOnce = false;
    static inline std::vector<std::string> calls;
    std::shared_ptr<ioc::EventDispatcher> dispatcher;
    // The dispatcher comes from the injector passed in, so a completion is announced in the module
    // that asked for the load.
    void inject(ioc::Injector& injector) { dispatcher = injector.get<ioc::EventDispatcher>(); }
    void LoadAssetBundle(const std::string& name) override { calls.push_back("pack " + name); }
    void LoadAssetBundle(const std::vector<std::string>& names) override {
        calls.push_back("packs " + std::to_string(names.size()));
    }
    void LoadAssetText(const std::string&) override {}
    void LoadConfig() override {}
    void LoadAssetConfig(const std::vector<std::string>& urls) override {
        calls.push_back("views " + std::to_string(urls.size()));
        if (completeAtOnce) {
            // This runs before LoadAssetConfig returns, so the caller meets the completion while
            // it is still in the middle of its own step.
            dispatcher->dispatch(LoadingEvent::ASSET_CONFIG_COMPLETED);
        }
    }
    void LoadRemoteImage(const std::string&, engine::Ref<ui::Image>) override {}
};

struct FakeRoad : Road {
    FakeRoad() {
        // Static values outlast a test and are reset for each fixture. A test that wants
        // completeAtOnce must therefore set it after creating its FakeRoad.
        FakeAssetService::completeAtOnce = false;
        FakeAssetService::calls.clear();
        // Bound after the real service, so it replaces it.
        s.setup->bind(ModulePoint::AssetService, "test", [](ModuleContext& c) {
            c.injector().bindSingleton<IQuorvaAssetService, FakeAssetService>();
        });
    }
};

TEST(ModuleRoad, WithoutAConfigurationItemNothingStarts) {
    FakeRoad r;
    r.config->ADDModuleConfigItem(moduleConfig(8, 1, {"A"}));  // another module's
    auto& m = r.friends();
    // The module has code 9 and the only item has code 8. Both events are heard, but no trigger is
    // fired, the machine stays in initialize and the loader is never asked.
    m.Dispatcher().dispatch(QRContextEvent::START, protocol::ModuleItem{});
    m.Dispatcher().dispatch(QRContextEvent::START, protocol::ModuleItem{});
    EXPECT_EQ(r.heard, (std::vector<std::string>{"context_start", "context_start"}));
    EXPECT_EQ(Road::machine(m).States().state(), ModuleStates::initialize);
    EXPECT_TRUE(FakeAssetService::calls.empty());
}

TEST(ModuleRoad, EachModuleHasItsOwnLifeCycleAndScreensButSharesTheRegistries) {
    FakeRoad r;
    r.config->ADDModuleConfigItem(moduleConfig(9, 1, {"A"}));
    auto& a = r.friends();
    // This module shares code 9 with the first but is not started, so the single "views 1" below
    // comes from the first module.
    auto& b = r.s.addModule<ModuleContextViewOf<RoadModule>>("ShopModule", &r.s.mainObject, 9);
    a.Dispatcher().dispatch(QRContextEvent::START, protocol::ModuleItem{});
    a.Dispatcher().dispatch(QRContextEvent::START,
                            protocol::ModuleItem{});  // once: the life cycle starts a single time
    EXPECT_EQ(FakeAssetService::calls, (std::vector<std::string>{"views 1"}));

    auto& ia = a.Context()->injector();
    auto& ib = b.Context()->injector();
    // These are bound separately in each context. With a shared machine, one module's progress
    // would move the other's life cycle along.
    EXPECT_NE(ia.get<IModuleStateMachine>(), ib.get<IModuleStateMachine>());
    EXPECT_NE(ia.get<IQuorvaAssetService>(), ib.get<IQuorvaAssetService>());
    EXPECT_NE(ia.get<IPrefabModel>(), ib.get<IPrefabModel>());
    // These two are bound across contexts, so both injectors return the same object.
    EXPECT_EQ(ia.get<IContextModel>(), ib.get<IContextModel>());
    EXPECT_EQ(ia.get<IConfigModel>(), ib.get<IConfigModel>());
}

TEST(ModuleRoad, OverlayComesAfterEnteringTheStateAndNeverOutlivesAnEarlyCompletion) {
    // The first round completes the load later, by hand; the second completes it inside the
    // request, when the overlay has not been shown yet.
    for (bool atOnce : {false, true}) {
        FakeRoad r;
        FakeAssetService::completeAtOnce = atOnce;
        r.config->ADDModuleConfigItem(moduleConfig(
            9, 1, atOnce ? std::vector<std::string>{} : std::vector<std::string>{"A"}));
        auto& m = r.friends();
        m.Dispatcher().dispatch(QRContextEvent::START, protocol::ModuleItem{});
        if (!atOnce) {
            // The trigger comes before the overlay, so the machine is already in its loading state
            // when main is asked to show it. START is noted last because its command encloses
            // both.
            EXPECT_EQ(r.heard,
                      (std::vector<std::string>{"module_state_load_asset_config",
                                                "main:prefab_add=WaitingPrefab", "context_start"}));
            r.heard.clear();
            m.Dispatcher().dispatch(LoadingEvent::ASSET_CONFIG_COMPLETED);
        }
        // Either way the last word main hears about the overlay is its removal.
        std::vector<std::string> overlay;
        // In the late round the overlay's add was cleared above, so one removal is left. In the
        // immediate round nothing was cleared, so the single removal also proves that no add took
        // place. An add after the completion would leave the overlay up with nothing to take it
        // down.
        for (const auto& h : r.heard) {
            if (h.rfind("main:", 0) == 0) {
                overlay.push_back(h);
            }
        }
        EXPECT_EQ(overlay, (std::vector<std::string>{"main:prefab_remove=WaitingPrefab"}))
            << atOnce;
    }
}

TEST(ModuleRoad, BrokenActiveVariantEndsInTheErrorStateWithAMessage) {
    struct Row {
        const char* name;
        bool packs;
        bool screens;
        const char* viewId;
    };
    // The configuration asks for view 2. The first row offers a complete view with id 1, so the
    // lookup finds nothing; the other two have the right id but lack one of the lists.
    const Row rows[] = {
        {"no view of the default id", true, true, "1"},
        {"no pack list", false, true, "2"},
        {"no screen list", true, false, "2"},
    };
    for (const auto& row : rows) {
        FakeRoad r;
        r.config->ADDModuleConfigItem(moduleConfig(9, 2, {"A"}));
        auto& m = r.friends();
        auto view = std::make_shared<protocol::ViewItem>();
        view->Id = row.viewId;
        if (row.packs) {
            view->AssetBundles = std::vector<std::string>{"friend"};
        }
        if (row.screens) {
            view->Prefabs = std::vector<protocol::PrefabItem>{screen("A", true)};
        }
        // The recording loader delivers no descriptions, so the view is put into the model by hand
        // before the completion is dispatched.
        Road::views(m).ADD(view);
        m.Dispatcher().dispatch(QRContextEvent::START, protocol::ModuleItem{});
        // Drops the lines of the start, so that the list below holds just what the completion
        // brings.
        r.heard.clear();

        m.Dispatcher().dispatch(LoadingEvent::ASSET_CONFIG_COMPLETED);

        EXPECT_EQ(Road::machine(m).States().state(), ModuleStates::module_error) << row.name;
        // The overlay is taken down before the view is examined. The message is sent from inside
        // the load_asset step, so it precedes the two triggers and the completion that enclose it.
        EXPECT_EQ(r.heard,
                  (std::vector<std::string>{
                      "main:prefab_remove=WaitingPrefab",
                      "quick_message=" + std::string(ModuleLoadAssetStateCommand::BROKEN_MESSAGE),
                      "module_state_load_asset", "module_state_load_asset_config_success",
                      "asset_config_completed"}))
            << row.name;
        // The record still holds just the first request: no pack is asked for when the view is
        // broken.
        EXPECT_EQ(FakeAssetService::calls, (std::vector<std::string>{"views 1"})) << row.name;
    }
}

void writeFile(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    // The temporary stream closes at the end of the statement, so the file is complete before
    // anything reads it.
    std::ofstream(file, std::ios::binary) << text;
}

TEST(ModuleRoad, RunsFromStartToTheAutoLoadScreensOverTheConfigurationHost) {
    ::quorva::testing::TempDir content;
    ::quorva::testing::TempDir packDir;
    ::quorva::testing::TempDir disk;
    // View 1 is there to be passed over. It names a pack that is never written, so choosing it
    // would not lead to a finished load.
    writeFile(content.path() / "configs" / "Modules" / "FriendOne.json",
              R"({"Id":"1","Name":"One","AssetBundles":["other"],"Prefabs":[]})");
    // LoadingPrefab is shown while the packs load, and A and C follow on their own. B has no
    // IsAutoLoad and must stay hidden.
    writeFile(content.path() / "configs" / "Modules" / "FriendTwo.json",
              R"({"Id":"2","Name":"Two","AssetBundles":["friend"],"Prefabs":[
                {"Name":"LoadingPrefab","Url":"Loading"},
                {"Name":"A","Url":"A","IsAutoLoad":true},
                {"Name":"B","Url":"B"},
                {"Name":"C","Url":"C","IsAutoLoad":true}]})");
    // The screens are registered as built-in further down, so the pack needs no screen in it, just
    // valid content to download and open.
    assets::PackWriter pack;
    pack.add("readme", assets::AssetKind::Text, assets::Bytes{'x'});
    const auto bytes = pack.finish();
    std::ofstream(packDir.path() / "friend.qpak", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    devserver::ConfigHost host{{content.path(), packDir.path(), "127.0.0.1", 5055, 0}};
    // The host must be running before its port and origin are read below.
    ASSERT_TRUE(host.start());
    // The host name is a static setting shared with other tests, so the old value is kept and put
    // back after the run.
    const std::string savedHost = ConfigItem::Host();
    ConfigItem::SetHost("127.0.0.1:" + std::to_string(host.port()));

    {
        // The inner block ends the Road with its modules before the old host name is restored and
        // the host goes away.
        Road r;
        auto http = std::make_shared<http::CurlHttpClient>();
        auto packConfig = std::make_shared<AssetBundleConfigItem>();
        packConfig->assetVersion = 1;
        // Packs are fetched from the same host, which offers the files of packDir under this path.
        packConfig->baseUrl = host.origin() + "/assets/bundles";
        r.config->AssetBundleConfig(packConfig);
        r.config->ADDModuleConfigItem(moduleConfig(9, 2, {"FriendOne", "FriendTwo"}));
        auto& shared = r.s.main.Context()->injector();
        shared.bindCrossContextValue<http::HttpClient>(http);
        shared.bindCrossContextValue<assets::IPackCache>(
            std::make_shared<assets::PackCache>(disk.path(), *http));
        // The binding already in place is removed first, so that the real model can take over.
        shared.unbindCrossContext<IAssetBundleModel>();
        auto bundles = std::make_shared<AssetBundleModel>();
        shared.bindCrossContextValue<IAssetBundleModel>(bundles);
        // Screens are registered under their Url, not their Name: LoadingPrefab has the Url
        // "Loading".
        for (const char* name : {"Loading", "A", "B", "C"}) {
            r.builtIn(name);
        }
        // The module is created after the shared bindings are in place, so its services find the
        // real client, cache and bundle model.
        auto& m = r.friends();

        m.Dispatcher().dispatch(QRContextEvent::START, protocol::ModuleItem{});
        // Downloads advance when the client is polled and loading advances with the frames, so
        // every round needs both.
        ASSERT_TRUE(::quorva::testing::pollUntil(*http, [&] {
            r.s.frame();
            return Road::machine(m).States().isInState(ModuleStates::load_asset_success);
        }));

        // The list has three parts, each closed by the event that set it off. START requests the
        // descriptions and shows the overlay. Their completion swaps the overlay for LoadingPrefab
        // and begins the packs. The last completion swaps LoadingPrefab for A and C, in the order
        // of the view's list, and then runs the start command.
        EXPECT_EQ(r.heard, (std::vector<std::string>{
                               "module_state_load_asset_config",
                               "main:prefab_add=WaitingPrefab",
                               "context_start",
                               "main:prefab_remove=WaitingPrefab",
                               "prefab_add=LoadingPrefab",
                               "module_state_load_asset",
                               "module_state_load_asset_config_success",
                               "asset_config_completed",
                               "prefab_remove=LoadingPrefab",
                               "prefab_add=A",
                               "prefab_add=C",
                               "start",
                               "module_state_load_asset_success",
                               "asset_completed",
                           }));
        auto active = Road::views(m).ActiveViewItem();
        ASSERT_TRUE(active);
        EXPECT_EQ(active->Id, "2");
        auto& shown = Screens::prefabs(m);
        EXPECT_NE(shown.Prefab("A"), nullptr);
        EXPECT_EQ(shown.Prefab("B"), nullptr);
        EXPECT_NE(shown.Prefab("C"), nullptr);
        EXPECT_EQ(shown.Prefab("LoadingPrefab"), nullptr);

        // A late completion only warns.
        LogLines log;
        // The final state permits no further trigger, so a second completion is reported under the
        // name of that state and changes nothing.
        m.Dispatcher().dispatch(LoadingEvent::ASSET_COMPLETED);
        EXPECT_TRUE(log.has("ModuleStateMachine:: Error load_asset_success"));
    }
    ConfigItem::SetHost(savedHost);
}

}  // namespace
}  // namespace quorva::common::testing
