/*
 * Builds a scene with a main context and modules in which screens can be made from two sources a
 * test fills: built-in templates in the resources and pack templates in a fake bundle model.
 * Constructing Screens first shares the packs, the component factory and a screen factory across
 * contexts, then installs the screen bindings. A test then adds templates and a module, and asks
 * that module's injector for its prefab model.
 */
#pragma once

#include <map>
#include <memory>
#include <string>

#include "common/assets/IAssetBundleModel.h"
#include "common/screens/IPrefabModel.h"
#include "common/screens/ScreenBindings.h"
#include "common/screens/ScreenFactory.h"
#include "common/views/ViewModel.h"
#include "platform/engine/ComponentFactory.h"
#include "tests/common/context/SceneFixture.h"

namespace quorva::common::testing {

// Packs holding screen templates by asset path; the "template text" is the
// name the test builder gives the instance's first child.
class FakeAssetBundleModel : public IAssetBundleModel {
  public:
    std::map<std::string, std::string> templates;
    // Mutable because loadPrefab is const. It keeps the order of the lookups and any repeats.
    mutable std::vector<std::string> asked;

    AssetBundleItemPtr AssetBundleItem(const std::string&) const override { return nullptr; }
    AssetBundleItemPtr AssetBundleItemByName(const std::string&) const override { return nullptr; }
    bool ContainsKey(const std::string&) const override { return false; }
    void ADD(const std::string&, AssetBundleItemPtr) override {}
    void CLEAR() override {}
    void REMOVE(const std::string&) override {}
    std::optional<std::string> loadPrefab(const std::string& assetName) const override {
        // Logged before the search, so a path that no pack holds is recorded too. A miss gives
        // nullopt, while a template with empty text still counts as found.
        asked.push_back(assetName);
        const auto it = templates.find(assetName);
        return it == templates.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    SpritePtr loadImage(const std::string&) const override { return nullptr; }
    std::optional<std::vector<SpritePtr>> loadAllImages(const std::string&) const override {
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

// A module context with its own view variants.
class ScreenModule : public ModuleContext {
  public:
    using ModuleContext::ModuleContext;

  protected:
    void mapBindings() override {
        ModuleContext::mapBindings();
        // Bound in the module's own injector, after the base bindings.
        injector().bindSingleton<IViewModel, ViewModel>();
    }
};
using ScreenModuleView = ModuleContextViewOf<ScreenModule>;

// Main and modules with the screen bindings; built-in templates and packs
// as the test fills them.
struct Screens {
    // The body runs after every member initializer, so share() has already made its bindings when
    // the screen bindings are installed.
    Screens() { InstallScreenBindings(*s.setup); }

    std::shared_ptr<engine::Resources> resources = std::make_shared<engine::Resources>();
    std::shared_ptr<FakeAssetBundleModel> packs = std::make_shared<FakeAssetBundleModel>();
    std::shared_ptr<engine::ComponentFactory> components =
        std::make_shared<engine::ComponentFactory>();
    SceneContexts s;

    void share() {
        auto& injector = s.main.Context()->injector();
        injector.bindCrossContextValue<IAssetBundleModel>(packs);
        injector.bindCrossContextValue<engine::ComponentFactory>(components);
        injector.bindCrossContextValue<IScreenFactory>(std::make_shared<ScreenFactory>(
            resources, [](engine::Scene& scene, const std::string& text) {
                // The pack's text becomes the name of the first child, so a test can tell from the
                // made object which template it came from.
                auto& made = scene.createObject("pack");
                made.createChild(text);
                return &made;
            }));
    }
    // Runs share() as a member initializer. Members are initialized in the order they are
    // declared, so this must stay below resources, packs, components and s, which share() uses.
    bool shared_ = (share(), true);

    ModuleContextView& module(const std::string& id) {
        return s.addModule<ScreenModuleView>(id, &s.mainObject);
    }
    void builtIn(const std::string& path) {
        resources->addTemplate(path, engine::GameObject::makeTemplate("template"));
    }
    static IPrefabModel& prefabs(ModuleContextView& view) {
        return *view.Context()->injector().get<IPrefabModel>();
    }
};

}  // namespace quorva::common::testing
