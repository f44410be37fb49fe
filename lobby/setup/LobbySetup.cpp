/*
 * Wires the lobby into the client in three parts: screen classes with their mediators, templates
 * read from disk, and the layer objects with the root view. Classes are registered at once, while
 * the mediator bindings wait in a callback that runs with a module context. The template part
 * works on the global class registry and writes its results into the given resources.
 */
#include "lobby/setup/LobbySetup.h"

#include <set>
#include <string>

#include "common/config/RuntimePlatform.h"
#include "common/context/ModuleContext.h"
#include "common/crosscontext/MainPoint.h"
#include "lobby/flow/FlowBindings.h"
#include "lobby/flow/MainViewControllerView.h"
#include "lobby/flow/web/MainView.h"
#include "lobby/flow/web/WebFlowBindings.h"
#include "lobby/messages/MessageBindings.h"
#include "lobby/profile/ProfileBindings.h"
#include "lobby/shell/ShellBindings.h"
#include "lobby/shell/web/WebShellBindings.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateLibrary.h"

namespace quorva::lobby {

void InstallLobbyScreens(common::ClientSetup& setup) {
    RegisterFlowClasses(setup.classes());
    web::RegisterWebFlowClasses(setup.classes());
    RegisterMessageClasses(setup.classes());
    RegisterShellClasses(setup.classes());
    RegisterProfileClasses(setup.classes());
    web::RegisterWebShellClasses(setup.classes());
    // The mediation binder comes from the module context, which is not at hand here, so the
    // bindings are handed over as a callback.
    setup.bind(common::MainPoint::Mediations, "lobby", [](common::ModuleContext& context) {
        BindFlowMediators(context.mediationBinder());
        web::BindWebFlowMediators(context.mediationBinder());
        BindMessageMediators(context.mediationBinder());
        BindShellMediators(context.mediationBinder());
        BindProfileMediators(context.mediationBinder());
        web::BindWebShellMediators(context.mediationBinder());
    });
}

void PublishBuiltInScreens(engine::Resources& resources, const std::filesystem::path& folder,
                           const ui::SpriteSource* sprites,
                           std::shared_ptr<const ui::Theme> theme) {
    // A set, so that a folder with several templates is loaded once, and in sorted path order.
    std::set<std::filesystem::path> folders;
    std::error_code ec;
    // With the error code, a folder that cannot be opened gives an empty walk instead of an
    // exception, and nothing is published.
    for (const auto& e : std::filesystem::recursive_directory_iterator(folder, ec)) {
        if (e.path().extension() == ".json") {
            folders.insert(e.path().parent_path());
        }
    }
    for (const auto& dir : folders) {
        // One library per folder, since publish takes a single prefix for everything the library
        // holds.
        ui::TemplateLibrary library(ui::ClassRegistry::global(), sprites);
        library.setTheme(theme);
        library.addFolder(dir);
        // A template in the subfolder "Prefabs" gets the prefix "Prefabs/". For files directly in
        // the folder the relative path is ".", which becomes an empty prefix.
        const std::string prefix = std::filesystem::relative(dir, folder).generic_string();
        library.publish(resources, prefix == "." ? "" : prefix + "/");
    }
}

void AddLobbyRoot(engine::GameObject& root) {
    // An object that already has these components keeps its own.
    if (root.getComponent<ui::RectTransform>() == nullptr) {
        root.addComponent<ui::RectTransform>();
    }
    if (root.getComponent<ui::Canvas>() == nullptr) {
        root.addComponent<ui::Canvas>();
    }
    // Anchors at 0 and 1 with no extra size stretch a layer over the whole root and keep it so
    // when the root is resized.
    ui::Anchoring full;
    full.anchorMin = {0, 0};
    full.anchorMax = {1, 1};
    full.sizeDelta = {0, 0};
    // Drawn in this order: the lobby's ground screens, the modules, the main screens, messages.
    for (const char* layer : {"BackgroundLayer", "AllPanel", "MainUILayer", "MessageLayer"}) {
        // A layer that already exists under this name is kept as it is, without new anchors.
        if (root.findChild(layer) == nullptr) {
            root.createChild(layer).addComponent<ui::RectTransform>().setAnchoring(full);
        }
    }
    // Unlike the layers, the root view is created without looking for an earlier one, so call this
    // once per object.
    if (common::currentPlatform() == common::RuntimePlatform::WebGLPlayer) {
        root.createChild("MainView").addComponent<web::MainView>();
    } else {
        root.createChild("MainViewController").addComponent<MainViewControllerView>();
    }
}

}  // namespace quorva::lobby
