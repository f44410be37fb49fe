/*
 * Maps keys to contexts through weak handles, so an entry can outlast its component. ADD and
 * REMOVE change the map, while CLEAR only dispatches DESTROY to the contexts and leaves the
 * removal of entries to REMOVE.
 */
#include "common/context/ContextModel.h"

#include "common/context/EventNames.h"
#include "platform/log/Log.h"

namespace quorva::common {

std::vector<IModuleContextView*> ContextModel::Contexts() const {
    // Ordered by key, as the map is; the raw pointers hold only while the components live.
    std::vector<IModuleContextView*> out;
    out.reserve(_contexts.size());
    for (const auto& [key, context] : _contexts) {
        if (auto* live = context.get()) {
            out.push_back(live);
        }
    }
    return out;
}

IModuleContextView* ContextModel::Context(const std::string& key) const {
    const auto it = _contexts.find(key);
    return it == _contexts.end() ? nullptr : it->second.get();
}

bool ContextModel::ADD(const std::string& key, IModuleContextView& context) {
    log::info("ContextModel:: ADD " + key);
    engine::Ref<IModuleContextView> handle(context);
    if (handle == nullptr) {
        log::error("ContextModel:: ADD " + key + " is not a component");
        return false;
    }
    auto& entry = _contexts[key];
    if (entry != nullptr) {
        log::error("ContextModel:: ADD " + key + " is already registered");
        return false;
    }
    entry = std::move(handle);  // a new entry, or one whose component has gone
    return true;
}

void ContextModel::REMOVE(const std::string& key) {
    log::info("ContextModel:: REMOVE " + key);
    _contexts.erase(key);
}

void ContextModel::Print() const {
    log::info("   ..Print Context:: ");
    for (const auto& [key, context] : _contexts) {
        log::info("   ..Print Context:: Key:: " + key);
    }
}

void ContextModel::CLEAR() {
    log::info("ContextModel:: clear ");
    // The keys are copied first because handling DESTROY may lead to REMOVE, which would
    // invalidate an iterator into the map.
    std::vector<std::string> keys;
    for (const auto& [key, context] : _contexts) {
        keys.push_back(key);
    }
    for (const auto& key : keys) {
        log::info("   ... ContextModel:: clear " + key);
        if (key.empty() || key == "MainModule") {
            continue;
        }
        // Looked up at its turn, since an earlier dispatch may have taken this context away.
        if (auto* context = Context(key)) {
            context->Dispatcher().dispatch(QRContextEvent::DESTROY, key);
        }
    }
    // May still list contexts that were just told to go.
    Print();
}

}  // namespace quorva::common
