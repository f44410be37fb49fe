/*
 * Takes a module from its view descriptions to its screens, with commands that each do the work of
 * one stage. They pass results on through the view model and advance by triggers or by the asset
 * service's completion events. The default view has to be active before packs are loaded, because
 * the pack list is read from the active view. A loading screen covers the pack load and is removed
 * before the auto-load screens are added.
 */
#include "common/lifecycle/ModuleStateCommands.h"

#include <vector>

#include "common/context/EventNames.h"
#include "common/views/ViewModel.h"
#include "platform/log/Log.h"

namespace quorva::common {
namespace {

std::string joined(const std::vector<std::string>& names) {
    std::string out;
    for (const auto& name : names) {
        // The separator depends on out being empty, so "a" and "b" give "[a, b]" and an empty list
        // gives "[]".
        out += (out.empty() ? "" : ", ") + name;
    }
    return "[" + out + "]";
}

void activateDefault(const ModuleConfigItem& item, IViewModel& views) {
    // Views are selected by text, so a defaultViewId of 3 activates the view "3".
    views.SetActiveViewItem(std::to_string(item.defaultViewId));
}

}  // namespace

void ModuleInitializeStateCommand::execute() {
    log::info("ModuleInitializeStateCommand");
}

void ModuleLoadAssetConfigStateCommand::execute() {
    log::info("ModuleLoadConfigStateCommand");
    const auto item = configItem(*configModel);
    if (!item) {
        return;
    }
    log::info("ModuleLoadConfigStateCommand:: " + describe(*item));
    // An absent list is passed as an empty one, so the service is called either way.
    assetService->LoadAssetConfig(item->viewConfigs.value_or(std::vector<std::string>{}));
}

void ModuleLoadAssetConfigSuccessStateCommand::execute() {
    log::info("ModuleLoadAssetConfigSuccessStateCommand");
    // The view is activated before the trigger fires, since ModuleLoadAssetStateCommand reads it
    // and may run inside StateFire. The trigger also fires without an item; if no view is active,
    // that command then reports the module as broken.
    if (const auto item = configItem(*configModel)) {
        log::info("ModuleLoadAssetConfigSuccessStateCommand:: " + describe(*item));
        activateDefault(*item, *viewModel);
    }
    MSM->StateFire(ModuleTrigger::module_state_load_asset);
}

void ModuleLoadAssetStateCommand::execute() {
    log::info("ModuleLoadAssetStateCommand");
    const auto active = viewModel->ActiveViewItem();
    // Both lists must be present, though they may be empty; AssetBundles is dereferenced below
    // without another test.
    if (!active || !active->AssetBundles || !active->Prefabs) {
        log::error("ModuleLoadAssetStateCommand:: " + moduleContext().Id() +
                   (active ? " view " + active->Id.value_or("") + " lacks its packs or screens"
                           : " has no active view"));
        dispatcher().dispatch(MessageEvent::QUICK_MESSAGE, std::string(BROKEN_MESSAGE));
        MSM->StateFire(ModuleTrigger::module_state_error);
        return;
    }
    // Shown before the load starts: if LoadAssetBundle finished inside the call, the success
    // command would try to remove a screen not yet added, and adding it afterwards would leave it
    // up.
    if (const auto* item = viewModel->PrefabItem(std::string(GameViewModel::LoadingPrefab))) {
        dispatcher().dispatch(PrefabEvent::ADD_ITEM, *item);
    } else {
        dispatcher().dispatch(PrefabEvent::ADD.key());  // no loading screen: the command logs it
    }
    log::info("ModuleLoadAssetStateCommand::activeView " + joined(*active->AssetBundles));
    const std::vector<std::string> packs = *active->AssetBundles;  // the loader may change views
    assetService->LoadAssetBundle(packs);
}

void RemoveLoadingScreen(IViewModel& viewModel, ioc::EventDispatcher& dispatcher) {
    // The screen is looked up in the view that is active now, so this has to run before another
    // view is activated.
    if (const auto* item = viewModel.PrefabItem(std::string(GameViewModel::LoadingPrefab))) {
        dispatcher.dispatch(PrefabEvent::REMOVE_ITEM, *item);
    }
}

void ModuleLoadAssetSuccessStateCommand::execute() {
    log::info("ModuleLoadAssetSuccessStateCommand :: " + contextView->name());
    // Done ahead of the test for screens, so the loading screen goes away even when the view has
    // no list.
    RemoveLoadingScreen(*viewModel, dispatcher());
    const auto* prefabs = viewModel->Prefabs();
    if (prefabs == nullptr) {
        return;
    }
    const std::vector<protocol::PrefabItem> items = *prefabs;  // screens may change the model
    for (const auto& item : items) {
        log::info("ModuleLoadAssetSuccessStateCommand:: " + item.Name.value_or("") + " " +
                  item.Url.value_or(""));
        // Screens without the flag are only logged here.
        if (item.IsAutoLoad) {
            log::info("ModuleLoadAssetSuccessStateCommand:: auto load " + item.Name.value_or("") +
                      " in " + moduleContext().Id());
            dispatcher().dispatch(PrefabEvent::ADD_ITEM, item);
        }
    }
}

void ModuleLoadConfigCompletedCommand::execute() {
    log::info("ModuleLoadConfigCompletedCommand:: Code :: " +
              std::to_string(moduleContext().Code()) + " ContextId:: " + moduleContext().Id());
    // Unlike ModuleLoadAssetConfigSuccessStateCommand, this fires no trigger, so activating the
    // view does not by itself start the pack load.
    if (const auto item = configItem(*configModel)) {
        activateDefault(*item, *viewModel);
    }
}

}  // namespace quorva::common
