/*
 * Drives the client from the module list reply to loaded modules, and back through a restart. A
 * test places the state road at the state it needs, fills the module list by a reply or by hand,
 * and dispatches on the main context's dispatcher. It then steps frames and looks at the state,
 * the context registry, the scene and the names noted by NotingModule. Module loading is spread
 * over frames, so the number of frames between two checks is part of what is tested.
 */
#include <gtest/gtest.h>

#include "common/config/IConfigModel.h"
#include "common/service/IQuorvaServerService.h"
#include "common/views/IViewModel.h"
#include "platform/http/FakeHttpClient.h"
#include "platform/net/Value.h"
#include "protocol/shared/AccountItems.h"
#include "protocol/shared/MessageValues.h"
#include "protocol/shared/Request.h"
#include "protocol/shared/Response.h"
#include "tests/main/startup/ClientFixture.h"
#include "tests/support/Poll.h"

namespace quorva::main::testing {
namespace {

using ::quorva::testing::TempDir;

// A client whose road stopped at the download; the tests place it further.
struct Loading {
    // Members are built in the order written, and the client takes both the fake HTTP client and
    // the folder, so it has to come last.
    std::shared_ptr<http::FakeHttpClient> http = std::make_shared<http::FakeHttpClient>();
    TempDir disk;
    Client c{http, std::make_shared<assets::PackCache>(disk.path(), *http)};
    engine::GameObject* allPanel = nullptr;

    Loading() {
        c.start();
        // Starting the client switches the log off unless keepLog is set. It goes back on here
        // because a later test waits for a logged warning.
        log::setEnabled(true);
        // Modules whose entry names no layer are placed under this object, so it must be in the
        // scene before the first module loads.
        allPanel = &c.scene.createObject("AllPanel");
    }
    common::IModuleModel& modules() { return c.get<common::IModuleModel>(); }
    ioc::EventDispatcher& main() { return c.view->Dispatcher(); }
    std::vector<std::string> keys() {
        std::vector<std::string> out;
        for (const auto& item : modules().ModuleList()) {
            out.push_back(item.Key.value_or(""));
        }
        return out;
    }
    // Plays the server's answer by dispatching a Response under key 43. Without a list, parameter
    // 45 is left out altogether, which is a different case from a list holding the text "null".
    void reply(std::optional<std::string> list, std::int16_t returnCode = 0,
               std::string debug = "") {
        auto parameters = std::make_shared<net::ParameterTable>();
        if (list) {
            parameters->set(45, net::Value(*list));
        }
        main().dispatch(43, protocol::Response(43, std::nullopt, parameters, debug, returnCode));
    }
    engine::GameObject* object(const std::string& id) { return c.scene.find(id, true); }
};

protocol::ModuleItem entry(const std::string& key, std::uint8_t code, std::uint8_t type,
                           bool autoLoad, std::string script = std::string(kTestScript),
                           std::string layer = "") {
    protocol::ModuleItem item;
    // The id differs from the key so that a test can tell which of the two arrives as ModuleId and
    // which as ContextId.
    item.id = key + "-id";
    item.Key = key;
    item.Name = key;
    item.Code = code;
    item.Type = type;
    item.IsAutoLoad = autoLoad;
    item.IsEnable = true;
    item.ScriptName = std::move(script);
    item.ParentLayer = std::move(layer);
    return item;
}

TEST(ModuleList, ReplyKeepsTheEnabledEntriesOrEndsDisconnected) {
    struct Row {
        const char* name;
        std::optional<std::string> list;
        std::int16_t returnCode;
        std::vector<std::string> kept;
        common::MainStates reached;
    };
    const Row rows[] = {
        {"disabled entries are dropped",
         R"([{"Key":"A","IsEnable":true},{"Key":"B","IsEnable":false},
             {"Key":"C","Type":1,"IsEnable":true},{"Key":"A","IsEnable":true}])",
         0,
         {"A", "C", "A"},
         common::MainStates::login},
        {"a null list", "null", 0, {}, common::MainStates::login},
        {"no list at all", std::nullopt, 0, {}, common::MainStates::login},
        {"a list that does not read", "{\"Key\":", 0, {}, common::MainStates::login},
        {"a refusal", R"([{"Key":"A","IsEnable":true}])", 3, {}, common::MainStates::disconnected},
    };
    // A row moves the road on and fills the list, so the next one needs a new client.
    for (const auto& row : rows) {
        Loading l;
        l.c.placeRoadAt(common::MainStates::load_module_list);
        l.reply(row.list, row.returnCode, "server says no");
        // The refusal carries an enabled entry on purpose: with a return code of 3 the list must
        // stay empty even though its text reads well. Duplicate keys are kept, as the second "A"
        // of the first row shows.
        EXPECT_EQ(l.keys(), row.kept) << row.name;
        EXPECT_EQ(l.c.state(), row.reached) << row.name;
        const auto& login = l.c.get<protocol::LoginItem>();
        // The debug text is sent with every row, but it may reach the login item only when the
        // return code is not 0.
        EXPECT_EQ(login.DebugMessage.value_or(""), row.returnCode ? "server says no" : "")
            << row.name;
    }
}

TEST(ModuleList, RequestAsksTheMainServerForTheList) {
    struct Recorder : common::IQuorvaServerService {
        std::vector<std::pair<std::uint8_t, net::ParameterTable>> sent;
        std::shared_ptr<ioc::EventDispatcher> dispatcher() const override { return {}; }
        void dispatcher(std::shared_ptr<ioc::EventDispatcher>) override {}
        void ConnectToServer(const std::string&, const std::string&) override {}
        void Disconnect() override {}
        void SendMessage(const protocol::IMessage* message) override {
            // Code and parameters are copied out, because the message is only lent for the length
            // of the call and is looked at after the dispatch.
            sent.emplace_back(message->Code(), *message->Parameters());
        }
        void Update() override {}
    };
    Loading l;
    auto recorder = std::make_shared<Recorder>();
    // The recorder has to take the place of the bound service before key 43 is dispatched, or the
    // message would go to the service bound at start-up.
    l.c.injector().unbindCrossContext<common::IQuorvaServerService>();
    l.c.injector().bindCrossContextValue<common::IQuorvaServerService>(recorder);
    // Dispatched without data, key 43 asks for the list; the same key with a Response is the
    // answer to it.
    l.main().dispatch(43);
    ASSERT_EQ(recorder->sent.size(), 1u);
    EXPECT_EQ(recorder->sent[0].first, 43);
    EXPECT_EQ(protocol::readText(recorder->sent[0].second, 0), "1");
    EXPECT_EQ(protocol::readText(recorder->sent[0].second, 42), "MainModule");
}

TEST(ModuleLoading, StartModulesComeOnePerFrameThenReady) {
    Loading l;
    l.c.placeRoadAt(common::MainStates::login_success);
    // Start modules are the entries of type 0 marked for auto load, here FriendModule, BankModule,
    // FriendTwin, Rogue and ShopModule. The first loads within the dispatch, the other four take
    // one frame each, and a fifth frame brings ready. An entry that makes nothing still uses up
    // its frame.
    auto& list = l.modules();
    list.ADD(entry("FriendModule", 35, 0, true));  // under AllPanel
    list.ADD(entry("DiceRoom", 4, 1, true));       // a room: not at start
    list.ADD(entry("BankModule", 32, 0, true, std::string(kTestScript), "NoSuchLayer"));
    list.ADD(entry("Later", 36, 0, false));      // not marked
    list.ADD(entry("FriendTwin", 35, 0, true));  // same code as the first
    list.ADD(entry("Rogue", 50, 0, true, "System.Diagnostics.Process"));
    list.ADD(entry("ShopModule", 40, 0, true, "Assets.Quorva.ShopModule.ShopContextView"));

    l.main().dispatch(common::QRContextEvent::LOAD_DEFAULT);
    // The first at once, within the dispatch.
    EXPECT_EQ(NotingModule::started, std::vector<std::string>{"FriendModule"});
    // The twin is noted as "FriendModule" because the entry is looked up by code, and 35 finds the
    // first one. Its context is still registered as "FriendTwin", since that id comes from the
    // twin's own key.
    const std::vector<std::vector<std::string>> perFrame{
        {"FriendModule", "BankModule"},
        {"FriendModule", "BankModule", "FriendModule"},  // the twin takes the first entry
        {"FriendModule", "BankModule", "FriendModule"},  // an unknown class makes nothing
        {"FriendModule", "BankModule", "FriendModule"},  // nor does a module not built
    };
    for (const auto& expected : perFrame) {
        // Checked before the frame, so a road that reaches ready with start modules still waiting
        // fails here.
        EXPECT_NE(l.c.state(), common::MainStates::ready);
        l.c.frame();
        EXPECT_EQ(NotingModule::started, expected);
    }
    EXPECT_NE(l.c.state(), common::MainStates::ready);
    l.c.frame();
    EXPECT_EQ(l.c.state(), common::MainStates::ready);

    std::vector<std::string> ids = l.c.registered();
    // Sorted so that the comparison depends on which contexts are registered and not on their
    // order.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids,
              (std::vector<std::string>{"BankModule", "FriendModule", "FriendTwin", "MainModule"}));
    ASSERT_NE(l.object("FriendModule"), nullptr);
    EXPECT_EQ(l.object("FriendModule")->parent(), l.allPanel);
    // A layer name that is not in the scene does not stop the module: it is placed under the
    // client's root, and the entry keeps the name it was given.
    EXPECT_EQ(l.object("BankModule")->parent(), l.c.root);
    EXPECT_EQ(l.object("Rogue"), nullptr);
    EXPECT_EQ(l.object("ShopModule"), nullptr);
    EXPECT_EQ(l.object("DiceRoom"), nullptr);
    // The default layer is written into the entry itself.
    EXPECT_EQ(list.ModuleList()[0].ParentLayer, "AllPanel");
    EXPECT_EQ(list.ModuleList()[2].ParentLayer, "NoSuchLayer");
    // Each context has its id, code and load item.
    auto* bank = l.c.get<common::IContextModel>().Context("BankModule");
    ASSERT_NE(bank, nullptr);
    EXPECT_EQ(bank->Code(), 32);
    // The load item is bound in the module's own injector, which is how a module learns the ids it
    // was loaded with.
    auto item = bank->Context()->injector().tryGet<common::LoadModuleItem>();
    ASSERT_TRUE(item);
    EXPECT_EQ(item->ModuleId, "BankModule-id");
    EXPECT_EQ(item->ContextId, "BankModule");
}

TEST(ModuleLoading, WithoutStartModulesReadyComesAtOnce) {
    for (bool emptyList : {true, false}) {
        Loading l;
        l.c.placeRoadAt(common::MainStates::login_success);
        // Neither entry qualifies: the first is not marked for auto load, the second is of type 1.
        // Ready must therefore come within the dispatch, with no frame run, just as for an empty
        // list.
        if (!emptyList) {
            l.modules().ADD(entry("Later", 36, 0, false));
            l.modules().ADD(entry("Room", 4, 1, true));
        }
        l.main().dispatch(common::QRContextEvent::LOAD_DEFAULT);
        EXPECT_EQ(l.c.state(), common::MainStates::ready) << emptyList;
    }
}

TEST(ModuleLoading, ClearedListStopsTheStartModulesWithoutReady) {
    for (bool refill : {false, true}) {
        Loading l;
        l.c.placeRoadAt(common::MainStates::login_success);
        l.modules().ADD(entry("A", 35, 0, true));
        l.modules().ADD(entry("B", 36, 0, true));
        l.main().dispatch(common::QRContextEvent::LOAD_DEFAULT);
        // Module A has loaded within the dispatch and B is still waiting for the next frame when
        // the list is emptied.
        l.modules().CLEAR();
        // The refilled list again holds two start modules, so a loader that went on by position
        // would pick up D. The expected result is that neither C nor D starts and the road stays
        // at login_success.
        if (refill) {
            l.modules().ADD(entry("C", 37, 0, true));
            l.modules().ADD(entry("D", 38, 0, true));
        }
        // Five frames are more than the waiting modules could use, so anything still going on
        // would show.
        l.c.frame(5);
        EXPECT_EQ(NotingModule::started, std::vector<std::string>{"A"}) << refill;
        EXPECT_EQ(l.c.state(), common::MainStates::login_success) << refill;
    }
}

TEST(ModuleLoading, RegisteredIdsAreNotLoadedTwiceAndUnknownRemovalsChangeNothing) {
    Loading l;
    l.c.placeRoadAt(common::MainStates::ready);
    l.modules().ADD(entry("Room", 4, 1, true));
    common::LoadModuleItem room;
    // The entry is found by code and the context is registered under ContextId. That is why
    // NotingModule notes "Room" while the registry holds "room-7".
    room.ModuleCode = 4;
    room.ContextId = "room-7";
    l.c.sm().LoadContext(room);
    // Listening starts after the first load, so the warning found below can only come from the
    // second.
    LogLines log;
    l.c.sm().LoadContext(room);
    EXPECT_TRUE(log.has("Warning Module already Load...room-7"));
    EXPECT_EQ(NotingModule::started, std::vector<std::string>{"Room"});
    // A code the list does not have makes nothing.
    room.ModuleCode = 99;
    room.ContextId = "room-8";
    l.c.sm().LoadContext(room);
    EXPECT_EQ(l.object("room-8"), nullptr);

    l.main().dispatch(common::QRContextEvent::REMOVE, std::string("nobody"));
    // The two are MainModule and room-7; removing an unknown id must leave both in place.
    EXPECT_EQ(l.c.registered().size(), 2u);
    // A module's own removal takes it out of the registry.
    l.c.get<common::IContextModel>().Context("room-7")->Dispatcher().dispatch(
        common::QRContextEvent::DESTROY);
    l.c.frame();
    EXPECT_EQ(l.c.registered(), std::vector<std::string>{"MainModule"});
}

TEST(ModuleLoading, RestartClearsEverythingButTheMainContext) {
    Loading l;
    // The overlay is loaded by its Url, so the template must be known under that same text before
    // the item is added.
    l.c.resources->addTemplate("Overlay", engine::GameObject::makeTemplate("Overlay"));
    l.c.placeRoadAt(common::MainStates::login_success);
    l.modules().ADD(entry("A", 35, 0, true));
    l.main().dispatch(common::QRContextEvent::LOAD_DEFAULT);
    l.c.frame();
    ASSERT_EQ(l.c.state(), common::MainStates::ready);
    protocol::PrefabItem overlay;
    overlay.Name = std::string("Overlay");
    overlay.Url = std::string("Overlay");
    l.main().dispatch(common::PrefabEvent::ADD_ITEM, overlay);
    auto& config = l.c.get<common::IConfigModel>();
    config.ADDModuleConfigItem(std::make_shared<common::ModuleConfigItem>());
    auto view = std::make_shared<protocol::ViewItem>();
    view->Id = std::string("1");
    l.c.get<common::IViewModel>().ADD(view);
    // These two checks make sure there is something to clear; without them the checks after the
    // restart could pass on a client that was empty all along.
    ASSERT_NE(l.c.get<common::IPrefabModel>().Prefab("Overlay"), nullptr);
    ASSERT_EQ(l.c.registered().size(), 2u);

    // The road is put at disconnected because state_initialize is accepted there.
    l.c.placeRoadAt(common::MainStates::disconnected);
    // Counted just before the restart, so that the download asked for at start-up is left out and
    // exactly one new request is expected.
    const auto asked = l.http->sent().size();
    l.c.sm().StateFire(common::MainTrigger::state_initialize);
    l.c.frame();

    EXPECT_EQ(l.c.registered(), std::vector<std::string>{"MainModule"});
    EXPECT_EQ(l.object("A"), nullptr);
    EXPECT_EQ(l.c.get<common::IPrefabModel>().Prefab("Overlay"), nullptr);
    EXPECT_TRUE(l.modules().ModuleList().empty());
    EXPECT_FALSE(config.ModuleConfigItem(std::uint8_t{0}));
    EXPECT_TRUE(l.c.get<common::IViewModel>().Views().empty());
    EXPECT_EQ(l.c.state(), common::MainStates::load_config);
    EXPECT_EQ(l.http->sent().size(), asked + 1);  // the download again
    // The main context and its root object must outlive the restart, since the rest of the client
    // hangs below them.
    EXPECT_NE(l.c.root, nullptr);
    EXPECT_FALSE(l.c.root->isDestroying());
}

}  // namespace
}  // namespace quorva::main::testing
