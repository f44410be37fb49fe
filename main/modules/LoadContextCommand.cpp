/*
 * Turns a load request into running module contexts. execute copies the request and walks the
 * module list for entries with its code; loadContext builds a scene object for each, checks that
 * its component owns a context, registers it, parents it and dispatches START. A failed check logs
 * and returns before registration, so START goes only to a context that is registered and placed.
 */
#include "main/modules/LoadContextCommand.h"

#include "common/context/EventNames.h"
#include "common/context/IModuleContextView.h"
#include "common/context/ModuleContext.h"
#include "platform/engine/Scene.h"
#include "platform/log/Log.h"
#include "platform/ui/RectTransform.h"

namespace quorva::main {
namespace {

// Returns a writable reference, so an absent text becomes an empty string in the list entry
// itself; loadContext uses this to store the default layer.
std::string& textOf(json::Text& text) {
    if (!text) {
        text = std::string();
    }
    return *text;
}

const char* flag(bool value) {
    return value ? "True" : "False";
}

}  // namespace

void LoadContextCommand::inject(ioc::Injector& injector) {
    ContextView = injector.get<common::ContextViewObject>();
    moduleModel = injector.get<common::IModuleModel>();
    contextModel = injector.get<common::IContextModel>();
    components = injector.get<ModuleComponentTable>();
}

void LoadContextCommand::execute() {
    const auto* item = event().dataAs<common::LoadModuleItem>();
    if (item == nullptr) {
        log::warning("LoadContextCommand:: no LoadModuleItem");
        return;
    }
    const common::LoadModuleItem request = *item;  // the event's data dies with the dispatch
    auto& list = moduleModel->ModuleList();
    // By index: a started module may add entries while this runs.
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].Code != request.ModuleCode) {
            continue;
        }
        log::info(" .. LoadContextCommand:: " + textOf(list[i].Name) + " " +
                  flag(list[i].IsAutoLoad));
        protocol::ModuleItem& entry = list[i];
        loadContext(entry, request);
    }
}

void LoadContextCommand::loadContext(protocol::ModuleItem& entry,
                                     const common::LoadModuleItem& item) {
    const std::string& id = item.ContextId;
    const std::string key = textOf(entry.Key);
    log::info("... LoadContextCommand Loading default Module Key:: " + key + " contextId:: " + id);
    // Entries that share a code also share the request's one ContextId: the first registers it,
    // and a second one stops here.
    if (contextModel->Context(id) != nullptr) {
        log::warning("Warning Module already Load..." + id);
        return;
    }
    log::info("   ... LoadContextCommand Loading default Module Id:: " + key + " code: " +
              std::to_string(entry.Code) + " ParentLayer::" + textOf(entry.ParentLayer));
    engine::GameObject* main = ContextView->get();
    if (main == nullptr || main->scene() == nullptr) {
        log::error("LoadContextCommand:: the main context has no scene object");
        return;
    }
    const std::string script = textOf(entry.ScriptName);
    // Made before the scene object, so an unknown script name leaves nothing in the scene to
    // remove.
    auto component = components->Create(script);
    if (!component) {
        log::warning("LoadContextCommand:: no component for " + script + ", " + id +
                     " is not loaded");
        return;
    }
    engine::Scene& scene = *main->scene();
    engine::GameObject& object = scene.createObject(id);
    // The module's screens lay out against the whole of its layer.
    ui::Anchoring full;
    full.anchorMin = {0, 0};
    full.anchorMax = {1, 1};
    full.sizeDelta = {0, 0};
    object.addComponent<ui::RectTransform>().setAnchoring(full);
    object.addComponent(std::move(component));
    object.setLocalScale(engine::Vector3::one());

    auto* owner = object.getComponentInChildren<common::IModuleContextView>(true);
    if (owner == nullptr || owner->Context() == nullptr) {
        log::error("LoadContextCommand:: " + script + " owns no context, " + id + " is not loaded");
        // Nothing is registered yet, so destroying the object is all the undoing needed.
        scene.destroyImmediate(object);
        return;
    }
    owner->SetId(id);
    owner->SetCode(entry.Code);
    // Bound before START, so that whatever START sets off can already get the request from the new
    // context's injector.
    owner->Context()->injector().bindValue(std::make_shared<common::LoadModuleItem>(item));
    contextModel->ADD(owner->Id(), *owner);

    std::string& layer = textOf(entry.ParentLayer);
    // The default is written back through the reference, so the copy sent with START names the
    // layer too.
    if (layer.empty()) {
        layer = std::string(DEFAULT_LAYER);
    }
    engine::GameObject* parent = scene.find(layer, true);
    // An object cannot be its own parent, so a layer name that finds the new object falls back to
    // the main object, as a missing layer does.
    if (parent != nullptr && parent != &object) {
        object.setParent(parent, false);
        object.setLocalScale(engine::Vector3::one());
    } else {
        object.setParent(main, true);
    }
    // Copied because a starting module may add list entries, which can reallocate the vector and
    // leave entry dangling. After the dispatch only key and id are read, and both live outside the
    // list.
    const protocol::ModuleItem started = entry;
    owner->Dispatcher().dispatch(common::QRContextEvent::START, started);
    log::info("... LoadContextCommand Loading done Module Key:: " + key + " contextId:: " + id);
}

}  // namespace quorva::main
