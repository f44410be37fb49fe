/*
 * Builds an in-memory lobby for tests: a scene on a manual clock, a main module context with fakes
 * and memory stores bound into it, and screens made from the JSON templates under the content
 * folder. Constructing the Lobby does the wiring; a test then adds the controller, runs frames and
 * fires triggers on the state machine, which sends its events through the dispatcher taken from
 * the context's injector. The add and remove events for screens are collected as strings in the
 * order they arrive. The fixture holds the same shared objects it binds, so a test can prepare
 * data before a screen reads it and inspect that data afterwards.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "common/assets/IAssetBundleModel.h"
#include "common/config/ConfigModel.h"
#include "common/context/ContextModel.h"
#include "common/context/ModuleContextView.h"
#include "common/crosscontext/IPlayerPrefsService.h"
#include "common/screens/IPrefabModel.h"
#include "common/screens/ScreenBindings.h"
#include "common/screens/ScreenClasses.h"
#include "common/screens/ScreenFactory.h"
#include "common/service/IQuorvaServerService.h"
#include "common/view_objects/ViewObjectClasses.h"
#include "common/views/ViewModel.h"
#include "lobby/flow/FlowBindings.h"
#include "lobby/flow/MainViewControllerView.h"
#include "lobby/messages/ErrorMessageItem.h"
#include "lobby/messages/MessageBindings.h"
#include "lobby/profile/ProfileBindings.h"
#include "lobby/shell/ShellBindings.h"
#include "main/models/SettingModel.h"
#include "main/settings/PlayerPrefsService.h"
#include "main/statemachine/MainStateMachine.h"
#include "platform/engine/ManualClock.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"
#include "platform/json/Json.h"
#include "platform/settings/MemoryCredentialStore.h"
#include "platform/settings/MemoryKeyValueStore.h"
#include "platform/signin/ScriptedPlatformSignIn.h"
#include "platform/signin/ScriptedSocialSignIn.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateLibrary.h"
#include "platform/ui/UiDriver.h"
#include "tests/support/ContentTheme.h"
#include "tests/support/FakePrefs.h"
#include "tests/support/RecordingServer.h"
#include "tests/support/TestSetup.h"

namespace quorva::lobby::testing {

// QUORVA_SOURCE_DIR has to be defined by the build as a string; without it nothing that includes
// this header compiles.
inline std::filesystem::path contentDir() {
    return std::filesystem::path(QUORVA_SOURCE_DIR) / "content";
}

// A file that can't be opened gives an empty string, not an error, so a wrong path shows up later,
// where the text is parsed.
inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The main pack's templates by asset path ("MobileView/Prefabs/LoginPrefab.prefab").
class PackTemplates : public common::IAssetBundleModel {
  public:
    // Reads the whole template tree up front. The directory iterator throws if the folder does not
    // exist, so a wrong source path fails while the fixture is built.
    PackTemplates() {
        const auto root = contentDir() / "packs/main/templates";
        for (const auto& e : std::filesystem::recursive_directory_iterator(root)) {
            if (e.path().extension() == ".json") {
                // Only the last extension goes, so "LoginPrefab.prefab.json" is stored as
                // "LoginPrefab.prefab", the form in which screens ask for it.
                auto name = std::filesystem::relative(e.path(), root).replace_extension();
                // The generic form uses forward slashes on every platform, so the keys match asset
                // paths on Windows too.
                texts[name.generic_string()] = readFile(e.path());
            }
        }
    }
    // Open to tests: erasing an entry makes the pack behave as if it lacked that template, because
    // loadPrefab searches the map on each call.
    std::map<std::string, std::string> texts;

    // Apart from loadPrefab, the interface is answered with empty results and ignored changes; a
    // screen that needs an image or a sound from the pack gets none here.
    common::AssetBundleItemPtr AssetBundleItem(const std::string&) const override {
        return nullptr;
    }
    common::AssetBundleItemPtr AssetBundleItemByName(const std::string&) const override {
        return nullptr;
    }
    bool ContainsKey(const std::string&) const override { return false; }
    void ADD(const std::string&, common::AssetBundleItemPtr) override {}
    void CLEAR() override {}
    void REMOVE(const std::string&) override {}
    // An unknown name gives no value, which a caller can tell apart from a template whose text is
    // empty.
    std::optional<std::string> loadPrefab(const std::string& assetName) const override {
        const auto it = texts.find(assetName);
        return it == texts.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    common::SpritePtr loadImage(const std::string&) const override { return nullptr; }
    std::optional<std::vector<common::SpritePtr>> loadAllImages(const std::string&) const override {
        return std::nullopt;
    }
    std::string loadText(const std::string&) const override { return {}; }
    std::optional<assets::SkeletonData> loadSkelData(const std::string&) const override {
        return std::nullopt;
    }
    std::optional<assets::AudioClip> loadSound(const std::string&) const override {
        return std::nullopt;
    }
    void Unload(const std::string&) override {}
};

using FakeServer = ::quorva::testing::RecordingServer;

using FakePrefs = ::quorva::testing::FakePrefs;

// The main context as far as the lobby screens need it.
class LobbyMain : public common::ModuleContext {
  public:
    using common::ModuleContext::ModuleContext;

  protected:
    // The base mapping runs first and this one adds to it. IViewModel has to be bound here because
    // loadViewDescription fetches it from this injector.
    void mapBindings() override {
        common::ModuleContext::mapBindings();
        injector().bindCrossContextSingleton<common::IContextModel, common::ContextModel>();
        injector().bindSingleton<common::IViewModel, common::ViewModel>();
        BindFlowMediators(mediationBinder());
        BindMessageMediators(mediationBinder());
    }
};
using LobbyMainView = common::ModuleContextViewOf<LobbyMain>;

// A scene whose root owns the lobby's main context, with the built-in screens, the main view
// description and the main pack's templates; the state machine is real, its work commands are
// absent, so a test moves it along by firing triggers.
struct Lobby {
    // Members are initialized in the order they are declared, and the first ones depend on it: the
    // scene takes the clock, the event object is made in the scene, and the driver takes the scene
    // and the event system. Keep that order when adding members.
    engine::ManualClock clock;
    engine::Scene scene{clock};
    engine::GameObject& eventObject = scene.createObject("EventSystem");
    ui::EventSystem& events = eventObject.addComponent<ui::EventSystem>();
    ui::UiDriver driver{scene, events};
    std::shared_ptr<engine::Resources> resources = std::make_shared<engine::Resources>();
    std::shared_ptr<ui::TemplateLibrary> packLibrary = std::make_shared<ui::TemplateLibrary>();
    std::shared_ptr<PackTemplates> packs = std::make_shared<PackTemplates>();
    std::shared_ptr<FakeServer> server = std::make_shared<FakeServer>();
    std::shared_ptr<FakePrefs> prefs = std::make_shared<FakePrefs>();
    // One login item is shared by the test and the injector. Tests fill it in to imitate a
    // remembered login and read it to see what a screen wrote.
    std::shared_ptr<protocol::LoginItem> login = std::make_shared<protocol::LoginItem>();
    std::shared_ptr<settings::MemoryKeyValueStore> store =
        std::make_shared<settings::MemoryKeyValueStore>();
    std::shared_ptr<settings::MemoryCredentialStore> secrets =
        std::make_shared<settings::MemoryCredentialStore>();
    std::shared_ptr<signin::ScriptedPlatformSignIn> platform =
        std::make_shared<signin::ScriptedPlatformSignIn>();
    std::shared_ptr<signin::ScriptedSocialSignIn> social =
        std::make_shared<signin::ScriptedSocialSignIn>();
    // Created in the constructor body, since it needs the start state.
    std::shared_ptr<main::MainStateMachine> machine;
    // Both pointers refer to objects that live in the scene; the fixture does not own them.
    engine::GameObject* root = nullptr;
    common::ModuleContextView* main = nullptr;
    std::vector<std::string> heard;  // "prefab_add X" / "prefab_remove X" in order
    std::shared_ptr<common::ClientSetup> setup = ::quorva::testing::makeTestSetup();

    // The order of the steps matters: classes are registered before publish hands them to a
    // template library, and the bindings are complete before a test can add the controller. The
    // start state is given to the machine directly, without firing a trigger, so a test can begin
    // in the middle of the road.
    explicit Lobby(common::MainStates start = common::MainStates::initialize) {
        packLibrary->setTheme(::quorva::testing::contentTheme(contentDir()));
        RegisterFlowClasses(setup->classes());
        common::RegisterScreenClasses(setup->classes());
        RegisterMessageClasses(setup->classes());
        common::RegisterViewObjectClasses(setup->classes());
        RegisterShellClasses(setup->classes());
        RegisterProfileClasses(setup->classes());
        common::InstallScreenBindings(*setup);
        // The built-in templates go into resources, which the screen factory below receives, under
        // the prefixes that act as their folders.
        publish("builtin/Prefabs", "Prefabs/");
        publish("builtin/MobileView/Prefabs", "MobileView/Prefabs/");

        machine = std::make_shared<main::MainStateMachine>(start);
        const auto tree = common::ModuleContextView::TreeOf(scene);
        // The setup is bound at the level of the scene's tree before the module view exists, so it
        // is in place when the main context is made.
        tree->injector()->bindValue(setup);
        root = &scene.createObject("MainContext");
        root->addComponent<ui::RectTransform>();
        root->addComponent<ui::Canvas>().setScreenSize({1280, 720});
        // Tests find controls by path, such as "MainContext/MainUILayer/LoginPrefab", so these
        // layer names are part of what they rely on.
        for (const char* layer : {"AllPanel", "MainUILayer", "MessageLayer"}) {
            auto& l = root->createChild(layer);
            l.addComponent<ui::RectTransform>().setAnchoring(fullRect());
        }
        main = &root->addComponent<LobbyMainView>();
        main->SetId("MainModule");
        main->SetCode(3);
        auto& in = main->Context()->injector();
        machine->dispatcher = in.get<ioc::EventDispatcher>();
        in.bindCrossContextValue<common::IMainStateMachine>(machine);
        in.bindCrossContextValue<common::IQuorvaServerService>(server);
        in.bindCrossContextValue<common::IPlayerPrefsService>(prefs);
        in.bindCrossContextValue<protocol::LoginItem>(login);
        in.bindCrossContextValue<settings::IKeyValueStore>(store);
        in.bindCrossContextValue<settings::ICredentialStore>(secrets);
        in.bindCrossContextValue<signin::IPlatformSignIn>(platform);
        in.bindCrossContextValue<signin::ISocialSignIn>(social);
        in.bindCrossContextValue<common::IAssetBundleModel>(packs);
        // The setting model works on the same store object that is bound as IKeyValueStore, so
        // both see the same values.
        in.bindCrossContextValue<common::ISettingModel>(
            std::make_shared<main::SettingModel>(store));
        auto config = std::make_shared<common::ConfigModel>();
        in.bindCrossContextValue<common::IConfigModel>(config);
        auto library = packLibrary;
        // The callback holds its own shared pointer to the library, so the library lives as long
        // as the factory does.
        in.bindCrossContextValue<common::IScreenFactory>(std::make_shared<common::ScreenFactory>(
            resources, [library](engine::Scene& s, const std::string& text) -> engine::GameObject* {
                // With exceptions switched off, malformed JSON comes back as a discarded value,
                // fails the object test below and ends as a null screen.
                const auto parsed = nlohmann::json::parse(text, nullptr, false);
                if (!parsed.is_object() || !parsed.contains("template")) {
                    return nullptr;
                }
                // The template has to be added before it can be instantiated by the name it gives
                // itself.
                library->add(text);
                return library->instantiate(s, parsed["template"].get<std::string>());
            }));
        loadViewDescription();
        auto& d = main->Dispatcher();
        for (auto key : {"prefab_add", "prefab_remove"}) {
            // The listener keeps a pointer to this fixture, so a Lobby must stay where it was
            // built. The key is a string literal and outlives the loop.
            d.addListener(key, [this, key](const ioc::Event& e) {
                heard.push_back(std::string(key) + " " + nameOf(e));
            });
        }
    }
    // Anchors at opposite corners with no size difference make a layer cover its whole parent.
    static ui::Anchoring fullRect() {
        ui::Anchoring a;
        a.anchorMin = {0, 0};
        a.anchorMax = {1, 1};
        a.sizeDelta = {0, 0};
        return a;
    }
    // An event that carries a PrefabItem gets the mark " (built-in)", one that carries text gives
    // that text, and one with neither gives "?". Expected lists can thus tell the two sources of a
    // screen apart.
    static std::string nameOf(const ioc::Event& e) {
        if (const auto* p = e.dataAs<protocol::PrefabItem>()) {
            return p->Name.value_or("") + " (built-in)";
        }
        return std::string(e.text().value_or("?"));
    }
    // Needs the classes registered in the setup. The library is local; what lasts is what it
    // publishes into resources, so a test may call this again for a further folder.
    void publish(const char* folder, const char* prefix) {
        ui::TemplateLibrary lib(setup->classes());
        lib.setTheme(::quorva::testing::contentTheme(contentDir()));
        lib.addFolder(contentDir() / folder);
        lib.publish(*resources, prefix);
    }
    // The file has to decode to a view, as the result is used at once. The view is added to the
    // model before its Id is made the active one.
    void loadViewDescription() {
        auto view = json::decode<protocol::ViewItem>(
            readFile(contentDir() / "configs/Modules/MainMobile.json"));
        auto& models = *main->Context()->injector().get<common::IViewModel>();
        models.ADD(std::make_shared<protocol::ViewItem>(*view));
        models.SetActiveViewItem(view->Id.value_or(""));
    }
    // Adds the lobby's root view under the scene root.
    void addController() {
        // Left to the test, so that it can change bindings or fire triggers before the controller
        // exists.
        root->createChild("MainViewController").addComponent<MainViewControllerView>();
    }

    common::IPrefabModel& prefabs() {
        return *main->Context()->injector().get<common::IPrefabModel>();
    }
    // Null means that no screen of that name is up.
    engine::GameObject* shown(std::string_view name) { return prefabs().Prefab(std::string(name)); }
    common::MainStates state() const { return machine->States().state(); }
    void fire(common::MainTrigger t) { machine->StateFire(t); }
    // Each frame uses the same step of 0.02, so results do not depend on the speed of the machine.
    void frame(int count = 1) { engine::runFrames(scene, clock, 0.02, count); }
};

}  // namespace quorva::lobby::testing
