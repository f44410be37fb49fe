/*
 * Puts a running client into a test: a scene with the main context over a given HTTP client, with
 * memory stores and a hand-driven clock. A test constructs Client, adjusts members such as setup
 * or morePlatform, and then calls start(), which creates the root object and has its view call
 * bindPlatform. The accessors go through that view, so they work only after start(). Log capture,
 * idle peers and a module that notes its start events are provided alongside.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/context/EventNames.h"
#include "common/context/IContextModel.h"
#include "common/context/IModuleModel.h"
#include "common/context/ModuleContextView.h"
#include "common/screens/IPrefabModel.h"
#include "common/screens/ScreenFactory.h"
#include "main/connection/IServerPeer.h"
#include "main/context/MainContextView.h"
#include "main/modules/ModuleComponentTable.h"
#include "main/statemachine/MainStateMachine.h"
#include "platform/assets/PackCache.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/ManualClock.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"
#include "platform/http/HttpClient.h"
#include "platform/log/Log.h"
#include "platform/settings/DeviceIdentity.h"
#include "platform/settings/MemoryCredentialStore.h"
#include "platform/settings/MemoryKeyValueStore.h"
#include "tests/support/TestSetup.h"

namespace quorva::main::testing {

// Every line written while it lives.
struct LogLines {
    std::vector<std::string> lines;
    LogLines() {
        // The sink points to this object, so it must stay where it was made. Of two alive at once
        // only the later one receives lines, and the first to end silences the other.
        log::setSink([this](log::Level, std::string_view line) { lines.emplace_back(line); });
    }
    ~LogLines() { quiet(); }
    // Installs a sink that drops its lines. An empty sink would not do the same, as it brings the
    // default output back.
    static void quiet() {
        log::setSink([](log::Level, std::string_view) {});
    }
    // Looks within single lines, so a text spread over two log lines is not found.
    bool has(std::string_view part) const {
        for (const auto& line : lines) {
            if (line.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
};

// Peers that connect nowhere.
class IdlePeers : public IServerPeerFactory {
    struct Idle : IServerPeer {
        void setPingInterval(std::uint32_t) override {}
        void connect(const std::string&, const std::string&) override {}
        void disconnect() override {}
        void service() override {}
        void sendOperationRequest(std::uint8_t, const net::ParameterTable&, bool) override {}
    };

  public:
    // The listener is ignored, so the peer never reports a connection, an answer or a drop.
    // Whatever waits for one goes on waiting until its own deadline.
    std::unique_ptr<IServerPeer> create(net::PeerListener&) override {
        return std::make_unique<Idle>();
    }
};

// A test module's context: notes each "context_start" it receives with the
// module entry's Key.
class NotingModule : public common::ModuleContext {
  public:
    using common::ModuleContext::ModuleContext;
    // Shared by all instances of the module and by all tests in the process, which is why the
    // Client constructor empties it.
    static inline std::vector<std::string> started;

  protected:
    struct Started : ioc::Command {
        void execute() override {
            // An event without a module item is noted as "(no item)", which keeps it apart from an
            // item that has no Key.
            const auto* item = event().dataAs<protocol::ModuleItem>();
            started.push_back(item != nullptr ? item->Key.value_or("") : "(no item)");
        }
    };
    void mapBindings() override {
        // The base bindings are kept, and the noting command is added to them.
        common::ModuleContext::mapBindings();
        commandBinder().bind<Started>(common::QRContextEvent::START);
    }
};
using NotingModuleView = common::ModuleContextViewOf<NotingModule>;
// The script name under which Client registers the test module's component. A module entry has to
// carry this name to get a NotingModuleView.
inline constexpr std::string_view kTestScript = "Tests.NotingModule.NotingModuleView";

// The scene root with the main context, over the given HTTP client, with
// memory doubles for the device and peers that connect nowhere. Built-in
// screens are plain objects; template texts make nothing.
struct Client {
    // Declared first, so the scene's teardown is still quiet.
    struct DefaultSinkAtEnd {
        ~DefaultSinkAtEnd() { log::setSink({}); }
    } sinkReset;
    // Stands before the scene, which is built on it and so has to be destroyed first.
    engine::ManualClock clock;
    engine::Scene scene{clock};
    std::shared_ptr<http::HttpClient> http;
    std::shared_ptr<engine::Resources> resources = std::make_shared<engine::Resources>();
    std::shared_ptr<settings::MemoryKeyValueStore> store =
        std::make_shared<settings::MemoryKeyValueStore>();
    std::shared_ptr<settings::MemoryCredentialStore> credentials =
        std::make_shared<settings::MemoryCredentialStore>();
    std::shared_ptr<IServerPeerFactory> peers = std::make_shared<IdlePeers>();
    // Binds what a test adds to the platform (sign-in doubles, ...).
    std::function<void(ioc::Injector&)> morePlatform;
    std::shared_ptr<assets::IPackCache> packCache;
    // Both pointers are null until start() sets them. The scene owns the objects, so they are not
    // deleted here.
    engine::GameObject* root = nullptr;
    MainContextView* view = nullptr;
    // What the test installs; the test module's component.
    std::shared_ptr<common::ClientSetup> setup = ::quorva::testing::makeTestSetup();

    Client(std::shared_ptr<http::HttpClient> client, std::shared_ptr<assets::IPackCache> packs)
        : http(std::move(client)), packCache(std::move(packs)) {
        LogLines::quiet();
        // Drops what an earlier test's modules noted.
        NotingModule::started.clear();
        setup->addModule(std::string(kTestScript),
                         [] { return std::make_unique<NotingModuleView>(); });
    }
    // The logging switch is global, so it is turned on again for the tests that follow, whatever
    // this client left it at.
    ~Client() { log::setEnabled(true); }

    // Called by the main view while it is being created. Cross-context bindings are used so that
    // module contexts see the same doubles as the main one.
    void bindPlatform(ioc::Injector& in) {
        in.bindCrossContextValue(setup);
        in.bindCrossContextValue<http::HttpClient>(http);
        in.bindCrossContextValue<assets::IPackCache>(packCache);
        in.bindCrossContextValue<common::IScreenFactory>(
            std::make_shared<common::ScreenFactory>(resources));
        in.bindCrossContextValue(std::make_shared<engine::ComponentFactory>());
        in.bindCrossContextValue<settings::IKeyValueStore>(store);
        in.bindCrossContextValue<settings::ICredentialStore>(credentials);
        in.bindCrossContextValue<settings::IDeviceIdentity>(
            std::make_shared<settings::FixedDeviceIdentity>("device-1"));
        // A shared_ptr with an empty owner: it points to the clock member but never deletes it.
        // Whoever takes it must not outlive this Client.
        in.bindCrossContextValue<engine::IClock>(
            std::shared_ptr<engine::IClock>(std::shared_ptr<engine::IClock>{}, &clock));
        in.bindCrossContextValue<IServerPeerFactory>(peers);
        // Runs only here, so a test has to set it before start().
        if (morePlatform) {
            morePlatform(in);
        }
    }

    // Creates the scene root; the road runs as far as it goes at once.
    void start() {
        root = &scene.createObject("MainContext");
        // The lambda keeps a pointer to this Client, which must therefore not be moved or copied
        // once started.
        view =
            &root->addComponent<MainContextView>([this](ioc::Injector& in) { bindPlatform(in); });
    }

    ioc::Injector& injector() { return view->Context()->injector(); }
    template <class T>
    T& get() {
        // The result is dereferenced at once, so T must be bound in the main context or shared
        // with it.
        return *injector().get<T>();
    }
    common::IMainStateMachine& sm() { return get<common::IMainStateMachine>(); }
    common::MainStates state() { return sm().States().state(); }
    // Puts the road at `at` (with a machine of its own, as a later part of
    // the road would leave it).
    void placeRoadAt(common::MainStates at) {
        auto machine = std::make_shared<MainStateMachine>(at);
        // Without the shared dispatcher the new machine's actions would reach none of the bound
        // commands.
        machine->dispatcher = view->Context()->sharedDispatcher();
        // The machine bound during startup has to go before another can take its place. Objects
        // that already hold the old one are not switched over.
        injector().unbindCrossContext<common::IMainStateMachine>();
        injector().bindCrossContextValue<common::IMainStateMachine>(machine);
    }
    void frame(int count = 1) { engine::runFrames(scene, clock, 0.02, count); }
    std::vector<std::string> registered() {
        std::vector<std::string> ids;
        for (auto* context : get<common::IContextModel>().Contexts()) {
            ids.push_back(context->Id());
        }
        return ids;
    }
};

}  // namespace quorva::main::testing
