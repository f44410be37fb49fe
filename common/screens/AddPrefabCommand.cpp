#include "common/screens/AddPrefabCommand.h"

#include "common/context/EventNames.h"
#include "common/context/IModuleContextView.h"
#include "common/screens/ScreenData.h"
#include "common/views/ViewModel.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Scene.h"
#include "platform/log/Log.h"
#include "platform/ui/RectTransform.h"

namespace quorva::common {
namespace {

// Where the client's own screens (the loading screen, the waiting overlay) are published.
constexpr std::string_view kBuiltInFolder = "Prefabs";

struct Placement {
    protocol::PrefabItem item;
    std::shared_ptr<ContextViewObject> contextView;
    std::shared_ptr<IPrefabModel> prefabModel;
    std::shared_ptr<IAssetBundleModel> assetBundleModel;
    std::shared_ptr<IScreenFactory> screenFactory;
    std::shared_ptr<ioc::EventDispatcher> dispatcher;
};

engine::GameObject* makeInstance(const Placement& p, engine::Scene& scene) {
    const std::string path = builtInPathOf(p.item);
    log::info("AddPrefabCommand:: path " + path +
              " ResourceBaseUrl:: " + textOf(p.item.ResourceBaseUrl));
    if (p.screenFactory->HasBuiltIn(path)) {
        log::info("AddPrefabCommand:: load from resources " + path);
        return p.screenFactory->FromBuiltIn(scene, path);
    }
    const std::string assetPath = packPathOf(p.item);
    log::info("AddPrefabCommand:: load from asset bundles " + assetPath);
    if (const auto text = p.assetBundleModel->loadPrefab(assetPath)) {
        return p.screenFactory->FromTemplateText(scene, *text);
    }
    // Until its pack is there (the loading screen, shown while the packs load), a screen the
    // client has built in under the same name stands in.
    const std::string builtIn = std::string(kBuiltInFolder) + "/" + textOf(p.item.Url);
    if (p.screenFactory->HasBuiltIn(builtIn)) {
        log::info("AddPrefabCommand:: not in the packs yet, built in " + builtIn);
        return p.screenFactory->FromBuiltIn(scene, builtIn);
    }
    return nullptr;
}

void place(const Placement& p) {
    const auto& name = textOf(p.item.Name);
    const auto& url = textOf(p.item.Url);
    const auto& layer = textOf(p.item.ParentLayerName);
    log::info("AddPrefabCommand:: Name:: " + name + " Url:: " + url +
              " ParentLayerName:: " + layer);
    if (p.prefabModel->Prefab(name) != nullptr) {
        return;
    }
    engine::GameObject* root = p.contextView->get();
    if (root == nullptr || root->scene() == nullptr) {
        log::warning("AddPrefabCommand:: " + name + " has no context object to go under");
        return;
    }
    engine::GameObject* instance = makeInstance(p, *root->scene());
    if (instance == nullptr) {
        log::warning("Prefab Not Found:: " + name + " Url:: " + url +
                     " ResourceBaseUrl::" + textOf(p.item.ResourceBaseUrl));
        // The loading screen is shown while its own packs load, so it may not
        // be there yet; the road goes on without it.
        if (p.dispatcher && name != GameViewModel::LoadingPrefab) {
            p.dispatcher->dispatch(FailureEvent::SHOW, "The screen " + name +
                                                           " cannot be made: template " + url +
                                                           " is missing from pack " +
                                                           textOf(p.item.AssetBundleBaseUrl) + ".");
        }
        return;
    }
    instance->setName(url);
    engine::GameObject* parent = root;
    if (!layer.empty()) {
        log::info("AddPrefabCommand:: " + name +
                  " LayoutDirection:: " + std::to_string(static_cast<int>(p.item.LayoutDirection)) +
                  " ParentLayerName:: " + layer);
        if (engine::GameObject* found = root->findDescendant(layer)) {
            log::info("AddPrefabCommand:: parent " + found->name());
            parent = found;
        }
    }
    ui::setParentKeepingAnchors(*instance, parent);
    instance->setLocalScale(engine::Vector3::one());
    // A module placed under a layer that opens a screen comes to the front of
    // that layer, over what other contexts opened there before it.
    if (root->parent() != nullptr) {
        root->setAsLastSibling();
    }
    p.prefabModel->ADD(name, *instance);
}

engine::Routine placeThenWait(std::shared_ptr<Placement> p) {
    place(*p);
    co_await engine::waitNextFrame();
}

}  // namespace

void AddPrefabCommand::inject(ioc::Injector& injector) {
    contextView = injector.get<ContextViewObject>();
    prefabModel = injector.get<IPrefabModel>();
    assetBundleModel = injector.get<IAssetBundleModel>();
    viewModel = injector.tryGet<IViewModel>();
    screenFactory = injector.get<IScreenFactory>();
    events = injector.tryGet<ioc::EventDispatcher>();
}

void AddPrefabCommand::execute() {
    log::info("AddPrefabCommand:: " + describeData(event()));
    const protocol::PrefabItem* item = prefabItemOf(event());
    if (item == nullptr) {
        const auto text = event().text();
        if (text && !text->empty() && viewModel) {
            item = viewModel->PrefabItem(std::string(*text));
        }
    }
    if (item == nullptr) {
        log::info("   ...AddPrefabCommand::Execute Error - " + describeData(event()) + " " +
                  contextView->name() + " ");
        // With no view description at all, no screen of it can ever be made.
        const auto text = event().text();
        if (text && !text->empty() && viewModel && !viewModel->ActiveViewItem()) {
            dispatcher().dispatch(FailureEvent::SHOW,
                                  "The screen " + std::string(*text) +
                                      " cannot be made: no view description is loaded.");
        }
        return;
    }
    auto placement = std::make_shared<Placement>(
        Placement{*item, contextView, prefabModel, assetBundleModel, screenFactory, events});
    auto* host = dynamic_cast<engine::Component*>(contextView->owner.get());
    if (host == nullptr || !host->isActiveAndEnabled()) {
        place(*placement);  // no routine host: the placement alone
        return;
    }
    host->startRoutine(placeThenWait(std::move(placement)));
}

}  // namespace quorva::common
